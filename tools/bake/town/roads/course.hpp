#pragma once

#include <functional>
#include <vector>

#include "bake/image/geometry.hpp"

namespace wf::bake::town {

inline Point right_of(Point direction) { return {-direction.y, direction.x}; }

/// A smooth line across the map, addressed by the distance along it.
class Course {
 public:
  /// Straight from corner to corner, each rounded off with `radius`, or with less where the sides are short.
  static Course through(const std::vector<Point>& corners, double radius);
  /// The bend that leaves one place in one direction and reaches another in another.
  static Course bend(Point from, Point leaving, Point to, Point arriving);

  double size() const { return distances_.back(); }
  Point at(double distance) const;
  Point direction(double distance) const;
  /// The distance along the course at which it comes nearest to `place`.
  double nearest(Point place) const;
  double gap_to(Point place) const { return length(at(nearest(place)) - place); }
  const std::vector<Point>& points() const { return points_; }

  Course between(double from, double to) const;
  Course reversed() const;
  Course moved_right(double by) const;
  /// Each point moved by what `offset` gives for the direction there.
  Course moved(const std::function<Point(Point direction)>& offset) const;

 private:
  explicit Course(const std::vector<Point>& points);

  std::vector<Point> points_;
  std::vector<double> distances_;
};

}  // namespace wf::bake::town
