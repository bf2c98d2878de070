#include "games/workshop/repair/spots/outline.hpp"

#include <array>

namespace wf::workshop {
namespace {

constexpr int passes = 100;

/// Each step covers a little more of the way that is left, so that the first ones are fine.
Vec2 drawn_in(Vec2 point, Vec2 centre, const Shape& shape) {
  for (int pass = 0; pass < passes; ++pass) {
    const Vec2 next = lerp(point, centre, static_cast<double>(pass) / passes);
    if (shape.contains(next)) break;
    point = next;
  }
  return point;
}

}  // namespace

std::vector<Vec2> object_poly_in(const Shape& shape, const Rect& box, int grid, double cut) {
  const std::array<Vec2, 5> corners{
      {box.top_left(), {box.right, box.top}, box.bottom_right(), {box.left, box.bottom}, box.top_left()}};
  std::vector<Vec2> outline;
  for (std::size_t side = 0; side + 1 < corners.size(); ++side) {
    for (int step = 0; step < grid - 1; ++step) {
      const Vec2 seed = lerp(corners.at(side), corners.at(side + 1), static_cast<double>(step) / (grid - 1));
      const Vec2 point = drawn_in(seed, box.centre(), shape);
      if (outline.empty() || distance(outline.back(), point) > cut) outline.push_back(point);
    }
  }
  return outline;
}

}  // namespace wf::workshop
