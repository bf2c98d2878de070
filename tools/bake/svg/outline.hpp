#pragma once

#include <vector>

#include "bake/svg/node.hpp"

namespace wf::bake {

using Contour = std::vector<Point>;

bool is_shape(const Node& node);

/// A shape's edge as straight pieces, in its own coordinates. Fails at faulty path data.
std::vector<Contour> outline_of(const Node& shape);

/// Positive for a contour that runs clockwise on the screen.
double signed_area(const Contour& contour);
bool encloses(const Contour& contour, Point point);

}  // namespace wf::bake
