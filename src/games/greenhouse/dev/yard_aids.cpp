/*
 * Draws the developer's overlay of a toy: its mask, the boxes round its polygons and its origin.
 */
#include "games/greenhouse/dev/yard_aids.hpp"

#include "engine/world/world.hpp"

namespace wf::greenhouse {

void draw_shape(Canvas& canvas, const Shape& shape) {
  // The shape is sampled in cells of 4 by 4, each filled if its centre is covered, so edges are
  // approximate. A box from 0 to 10 gives columns at 0, 4 and 8.
  constexpr int cell = 4;
  const Rect box = shape.box().value_or(Rect{});
  for (int y = floor_to_int(box.top); y < box.bottom; y += cell) {
    for (int x = floor_to_int(box.left); x < box.right; x += cell) {
      const Rect dot = Rect::at({static_cast<double>(x), static_cast<double>(y)}, both(cell));
      if (shape.contains(dot.centre())) canvas.fill(dot, {colours::black, 0.5});
    }
  }
}

void draw_toy_overlay(Canvas& canvas, const Instance& toy) {
  if (!toy.world().state<YardAids>().debug_draw) return;
  constexpr Paint red{Colour::hex(0xFF0000)};
  constexpr double origin_radius = 5;
  draw_shape(canvas, toy.shape());
  for (const auto& polygon : toy.figure.polygons(toy.placement())) {
    if (!polygon.empty()) canvas.outline(Rect::holding(polygon), red);
  }
  canvas.fill_circle(toy.pos, origin_radius, red);
}

}  // namespace wf::greenhouse
