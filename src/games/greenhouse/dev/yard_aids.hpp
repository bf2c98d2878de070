#pragma once

#include "engine/world/instance.hpp"

namespace wf::greenhouse {

/// For whoever arranges the yard or draws its toys. Nothing in the game turns these on.
struct YardAids {
  bool debug_location = false;  ///< fixed toys can be lifted with a long press, moved and saved
  bool debug_draw = false;      ///< masks, bounding polygons and origins are drawn over the toys
};

/// Darkens what a shape covers.
void draw_shape(Canvas& canvas, const Shape& shape);
/// Draws nothing unless `debug_draw` is on.
void draw_toy_overlay(Canvas& canvas, const Instance& toy);

}  // namespace wf::greenhouse
