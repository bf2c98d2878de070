/*
 * Builds paths as waypoints with a running distance for each, so that a progress can be turned
 * into a place and back. Smoothing merely makes more waypoints, and the straight-line code then
 * serves every path. A Journey moves its progress by pixels, whatever the path's length.
 */
#include "engine/motion/path.hpp"

#include <limits>

namespace wf {
namespace {

constexpr int steps_round_a_corner = 16;

Waypoint between(const Waypoint& a, const Waypoint& b, double t) {
  return {lerp(a.pos, b.pos, t), lerp(a.speed_factor, b.speed_factor, t)};
}

std::vector<Waypoint> at_full_speed(std::span<const Vec2> points) {
  std::vector<Waypoint> waypoints;
  for (const Vec2 point : points) waypoints.push_back({point});
  return waypoints;
}

}  // namespace

Path::Path(std::vector<Waypoint> points) : points_(std::move(points)), distances_{0} {
  // A single default point keeps front() and back() valid on an empty path.
  if (points_.empty()) points_.emplace_back();
  for (std::size_t i = 1; i < points_.size(); ++i) {
    distances_.push_back(distances_.back() + distance(points_[i - 1].pos, points_[i].pos));
  }
}

Path Path::line(Vec2 from, Vec2 to) { return Path({Waypoint{from}, Waypoint{to}}); }

Path Path::through(std::span<const Vec2> points) { return Path(at_full_speed(points)); }

Path Path::smooth(std::span<const Vec2> points) { return smooth(at_full_speed(points)); }

// Each corner becomes a parabola between the middles of its two sides, or the path's own ends.
Path Path::smooth(std::span<const Waypoint> points) {
  if (points.size() < 3) return Path(std::vector(points.begin(), points.end()));
  std::vector<Waypoint> curve;
  for (std::size_t corner = 1; corner + 1 < points.size(); ++corner) {
    const Waypoint from = between(points[corner - 1], points[corner], corner == 1 ? 0 : 0.5);
    const Waypoint to = between(points[corner], points[corner + 1], corner + 2 == points.size() ? 1 : 0.5);
    // Stops short of t = 1, where the next corner begins; the very last point is added after the
    // loop. Four points give 2 * 16 + 1 = 33 waypoints.
    for (int step = 0; step < steps_round_a_corner; ++step) {
      const double t = static_cast<double>(step) / steps_round_a_corner;
      // For the points (0, 0), (10, 0), (10, 10), t = 0.5 blends (5, 0) and (10, 5) into (7.5,
      // 2.5).
      curve.push_back(between(between(from, points[corner], t), between(points[corner], to, t), t));
    }
  }
  curve.push_back(points.back());
  return Path(std::move(curve));
}

Path Path::starting_at(Vec2 start) const {
  Path moved = *this;
  // Measures from this path's own front, since the copy's front moves in the first round. The
  // distances stay right, as a shift changes no length.
  for (Waypoint& point : moved.points_) point.pos += start - points_.front().pos;
  return moved;
}

Waypoint Path::at(double progress) const {
  const double way = clamp01(progress) * length();
  // Skips past points at an equal distance, so repeated points cannot cause a division by zero.
  const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances_, way) - distances_.begin());
  if (next == points_.size()) return points_.back();
  return between(points_[next - 1], points_[next],
                 (way - distances_[next - 1]) / (distances_[next] - distances_[next - 1]));
}

double Path::progress_near(Vec2 point) const {
  double least = std::numeric_limits<double>::infinity();
  double way = 0;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Vec2 foot = nearest_on_segment(point, points_[i - 1].pos, points_[i].pos);
    // On a tie the earlier part of the path wins.
    if (distance(point, foot) >= least) continue;
    least = distance(point, foot);
    way = distances_[i - 1] + distance(points_[i - 1].pos, foot);
  }
  return length() > 0 ? way / length() : 0;
}

bool Journey::advance() {
  if (speed == 0) return false;
  const double goal = speed > 0 ? path.length() : 0;
  // The speed factor is read where the step begins. On a path of 100 pixels, speed 4 and factor
  // 0.5 take progress 0.5 to 0.52.
  const double way = approach(progress * path.length(), goal, std::abs(speed) * path.at(progress).speed_factor);
  // The exact comparison works because approach returns the goal itself. A path without length
  // arrives here at once, before the division below.
  const bool arrived = way == goal;
  progress = arrived ? (speed > 0 ? 1 : 0) : way / path.length();
  return arrived;
}

}  // namespace wf
