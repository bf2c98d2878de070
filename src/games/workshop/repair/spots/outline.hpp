#pragma once

#include <vector>

#include "engine/graphics/mask.hpp"

namespace wf::workshop {

/// A polygon just outside a shape, clockwise from the top left. It starts as `grid` points on each side of `box`, which
/// are drawn in towards the middle until they meet the shape; of those, it keeps ones more than `cut` apart.
std::vector<Vec2> object_poly_in(const Shape& shape, const Rect& box, int grid, double cut);

}  // namespace wf::workshop
