/*
 * Measures how far a point is from a rounded block, first in the side view and then across its
 * width, and moves a polygon's sides inwards.
 */
#include "bake/toys/shape.hpp"

namespace wf::bake::toys {
namespace {

double distance_to_core(const Shape& shape, Point point) {
  double nearest = std::numeric_limits<double>::max();
  bool inside = false;
  // Starting a filled core at its last point brings in the closing side.
  Point from = shape.filled ? shape.core.back() : shape.core.front();
  for (const Point to : shape.core) {
    const Point edge = to - from, offset = point - from;
    const double along = dot(offset, edge), span = dot(edge, edge);
    // For a lone point `along` and `span` are both 0, so the first case is taken and nothing
    // divides by 0.
    const Point gap = along <= 0 ? offset : along >= span ? offset - edge : offset - edge * (along / span);
    nearest = std::min(nearest, dot(gap, gap));
    if ((from.y > point.y) != (to.y > point.y) && (cross(edge, offset) > 0) == (edge.y > 0)) inside = !inside;
    from = to;
  }
  return shape.filled && inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

}  // namespace

double Shape::distance(Vec3 point) const {
  // With radius 5, half width 3 and rounding 1, a point 5 from the core and 3 across gets 1.41 - 1
  // = 0.41: outside, as the edge is rounded off.
  const double along = distance_to_core(*this, {point.x, point.z}) - radius + rounding;
  const double across = std::abs(point.y - y) - half_width + rounding;
  return (along > 0 && across > 0 ? std::sqrt(along * along + across * across) : std::max(along, across)) - rounding;
}

Box Shape::side() const {
  Box box;
  for (const Point point : core) box.add(point);
  return box.grown(radius);
}

std::vector<Point> inset(const std::vector<Point>& polygon, double by) {
  const std::size_t count = polygon.size();
  double area = 0;
  for (std::size_t i = 0; i < count; ++i) area += cross(polygon[i], polygon[(i + 1) % count]);
  // The sign of the area turns this inwards for either winding.
  const auto inward = [&](std::size_t side) {
    const Point edge = polygon[(side + 1) % count] - polygon[side];
    return Point{-edge.y, edge.x} * (std::copysign(1, area) / length(edge));
  };
  std::vector<Point> result;
  for (std::size_t i = 0; i < count; ++i) {
    const Point before = inward((i + count - 1) % count), after = inward(i);
    // With `by` 2, a corner at (0, 0) between inward normals (1, 0) and (0, 1) moves to (2, 2).
    result.push_back(polygon[i] + (before + after) * (by / (1 + dot(before, after))));
  }
  return result;
}

}  // namespace wf::bake::toys
