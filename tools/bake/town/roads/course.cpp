/*
 * Builds smooth lines as dense chains of points and measures them by distance. `through` and
 * `bend` turn corners into points on cubic curves, and the constructor drops repeats and adds up
 * the distance to each point. The other methods look places up in those two parallel lists, or
 * make a new course from changed points, which is then measured afresh.
 */
#include "bake/town/roads/course.hpp"

namespace wf::bake::town {
namespace {

constexpr int steps_in_bend = 16;
constexpr double tiny = 0.01;

/// A cubic curve whose handles are as long as a circular arc's.
void add_bend(std::vector<Point>& points, Point from, Point leaving, Point to, Point arriving) {
  // Rounding can push the dot product of two unit vectors just past 1, where acos has no answer.
  const double turn = std::acos(std::clamp(dot(leaving, arriving), -1.0, 1.0));
  // For a right angle of radius 1 the chord is 1.414 and the handle 1.414 / (3 * 0.854) = 0.552.
  // With no turn it is a third of the chord.
  const double handle = length(to - from) / (3 * std::pow(std::cos(turn / 4), 2));
  const Point first = from + leaving * handle;
  const Point second = to - arriving * handle;
  for (int step = 0; step <= steps_in_bend; ++step) {
    points.push_back(on_cubic(from, first, second, to, double(step) / steps_in_bend));
  }
}

}  // namespace

// Starts with the first point already in place, so the loop skips it as a step of 0. Dropping tiny
// steps keeps distances strictly rising, and `at` divides by their differences.
Course::Course(const std::vector<Point>& points) : points_{points.front()}, distances_{0} {
  for (const Point point : points) {
    const double step = length(point - points_.back());
    if (step < tiny) continue;
    points_.push_back(point);
    distances_.push_back(distances_.back() + step);
  }
}

Course Course::through(const std::vector<Point>& corners, double radius) {
  std::vector<Point> points{corners.front()};
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    const Point in = corners[i] - corners[i - 1];
    const Point out = corners[i + 1] - corners[i];
    // A side between two corners is shared by both.
    const double room = std::min(length(in) / (i == 1 ? 1 : 2), length(out) / (i + 2 == corners.size() ? 1 : 2));
    // With sides of 100, 30 and 100 and a radius of 28, each corner gets min(28, 30 / 2) = 15, so
    // the two bends meet without overlapping.
    const double reach = std::min(radius, room);
    add_bend(points, corners[i] - unit(in) * reach, unit(in), corners[i] + unit(out) * reach, unit(out));
  }
  points.push_back(corners.back());
  return Course(points);
}

Course Course::bend(Point from, Point leaving, Point to, Point arriving) {
  std::vector<Point> points;
  add_bend(points, from, leaving, to, arriving);
  return Course(points);
}

// Leaving the first and last distances out of the search keeps `i` on a real segment. A distance
// off either end therefore runs on straight: with distances 0, 10 and 30, at(-2) lies 2 before the
// start. `direction` and the road painting rely on this. Needs at least two points.
Point Course::at(double distance) const {
  const auto after = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
  const std::size_t i = after - distances_.begin();
  const double share = (distance - distances_[i - 1]) / (distances_[i] - distances_[i - 1]);
  return points_[i - 1] + (points_[i] - points_[i - 1]) * share;
}

Point Course::direction(double distance) const { return unit(at(distance + 1) - at(distance - 1)); }

// Drops `place` onto each segment in turn, held to the segment's ends. On a tie the earliest
// stretch wins.
double Course::nearest(Point place) const {
  double best = 0;
  double least = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const Point way = unit(points_[i + 1] - points_[i]);
    const double along = std::clamp(dot(place - points_[i], way), 0.0, distances_[i + 1] - distances_[i]);
    const double gap = length(points_[i] + way * along - place);
    if (gap >= least) continue;
    least = gap;
    best = distances_[i] + along;
  }
  return best;
}

// Either end may lie beyond the course, which is then lengthened in a straight line.
Course Course::between(double from, double to) const {
  std::vector<Point> points{at(from)};
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (distances_[i] > from && distances_[i] < to) points.push_back(points_[i]);
  }
  points.push_back(at(to));
  return Course(points);
}

Course Course::reversed() const { return Course({points_.rbegin(), points_.rend()}); }

Course Course::moved_right(double by) const {
  return moved([by](Point direction) { return right_of(direction) * by; });
}

// The new course has its own length: on a bend, the inner side comes out shorter.
Course Course::moved(const std::function<Point(Point)>& offset) const {
  std::vector<Point> points;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    points.push_back(points_[i] + offset(direction(distances_[i])));
  }
  return Course(points);
}

}  // namespace wf::bake::town
