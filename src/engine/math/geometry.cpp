/*
 * Works out directions, turns, nearest points and boxes in a space where y grows downward but
 * angles turn counter-clockwise, hence the signs that differ from the textbook formulas.
 */
#include "engine/math/geometry.hpp"

#include <array>

namespace wf {

// Subtracting y the other way round makes a target straight above come out as 90.
double direction(Vec2 from, Vec2 to) { return wrap(to_degrees(std::atan2(from.y - to.y, to.x - from.x)), 360); }

Vec2 polar(double length, double direction) { return rotated({length, 0}, direction); }

Vec2 rotated(Vec2 v, double angle) {
  if (angle == 0) return v;
  const double cos = std::cos(to_radians(angle));
  const double sin = std::sin(to_radians(angle));
  // Turning (1, 0) by 90 gives (0, -1), which is up the screen.
  return {v.x * cos + v.y * sin, v.y * cos - v.x * sin};
}

Vec2 approach(Vec2 point, Vec2 target, double step) {
  const double way = distance(point, target);
  // Being there already counts as within the step, so a zero distance is not divided by.
  return at_most(way, step) ? target : lerp(point, target, step / way);
}

Vec2 nearest_on_segment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const double length_squared = dot(along, along);
  return length_squared == 0 ? from : lerp(from, to, clamp01(dot(point - from, along) / length_squared));
}

bool inside_polygon(Vec2 point, std::span<const Vec2> polygon) {
  if (polygon.empty()) return false;
  bool inside = false;
  Vec2 from = polygon.back();
  for (const Vec2 to : polygon) {
    // One strict and one loose side count a shared corner once and skip level edges, whose height
    // of zero would be divided by below.
    const bool spans_row = (from.y > point.y) != (to.y > point.y);
    if (spans_row && point.x < lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
    from = to;
  }
  return inside;
}

Rect Rect::holding(std::span<const Vec2> points) {
  if (points.empty()) return {};
  // Starts from a real point, as an empty box would pull in (0, 0).
  Rect box = at(points.front(), {});
  for (const Vec2 point : points) box = box.joined(at(point, {}));
  return box;
}

double gap(const Rect& a, const Rect& b) {
  return length(
      {std::max({0.0, a.left - b.right, b.left - a.right}), std::max({0.0, a.top - b.bottom, b.top - a.bottom})});
}

Rect Placement::to_room(const Rect& local) const {
  return Rect::holding(std::array{to_room(local.top_left()), to_room(Vec2{local.right, local.top}),
                                  to_room(local.bottom_right()), to_room(Vec2{local.left, local.bottom})});
}

}  // namespace wf
