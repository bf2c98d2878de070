/*
 * Finds the two points around x and joins them by a line or a cubic, holding the end values
 * outside.
 */
#include "engine/motion/curve.hpp"

namespace wf {

double Curve::operator()(double x) const {
  if (points_.empty()) return 0;
  const auto next = static_cast<std::size_t>(std::ranges::upper_bound(points_, x, {}, &Vec2::x) - points_.begin());
  if (next == 0) return points_.front().y;
  if (next == points_.size()) return points_.back().y;

  const Vec2 from = points_[next - 1];
  const Vec2 span = points_[next] - from;
  // The next point lies strictly beyond x, so span.x is above zero.
  const double t = (x - from.x) / span.x;
  const double straight = from.y + span.y * t;
  if (kind_ == Kind::straight) return straight;
  // The cubic that leaves and meets the two points at their own slopes.
  return straight + t * (1 - t) * lerp(slope_at(next - 1) * span.x - span.y, span.y - slope_at(next) * span.x, t);
}

// The slope between both neighbours; an end point stands in for its missing one.
double Curve::slope_at(std::size_t point) const {
  const Vec2 across = points_[std::min(point + 1, points_.size() - 1)] - points_[point == 0 ? 0 : point - 1];
  return across.x > 0 ? across.y / across.x : 0;
}

}  // namespace wf
