/*
 * Takes a spot from rust through bare metal to fading paint. A tool calls begin_work, then reveal
 * as it moves, then end_work, once for grinding and once for painting. The state picks which
 * picture comes next, and psurf gathers how much of it shows above the old one.
 */
#include "games/workshop/repair/spots/spot.hpp"

#include <fmt/core.h>

#include "games/workshop/repair/spots/outline.hpp"

namespace wf::workshop {
namespace {

constexpr int solid = 180;  // of 255
constexpr int outline_grid = 10;
constexpr double outline_cut = 16;
constexpr double drying_step = 0.03;

}  // namespace

void obj_g5_damage::on_create() {
  const std::string folder = get_transport_repair(world(), type).path;
  const auto load = [&](std::string_view look) { return loadSprite(fmt::format("{}{}_{}.png", folder, look, ind)); };
  rust = load("rust");
  polish = load("polish");
  fresh = load("fresh");

  // Both are reckoned from the vehicle's origin, so they must be set before pos moves to the rust.
  polish_centre = pos + get_tran_stripped(world(), type).at(ind);
  fresh_centre = pos + get_tran_painted(world(), type).at(ind);
  pos += get_tran_damaged(world(), type).at(ind);

  set_sprite(rust);
  mask = Mask::of(rust, solid);
  // A spot that no tool could touch would keep the child here for ever.
  if (mask->empty()) mask = Mask::ellipse(Rect::around({}, both(2 * outline_cut)));
  outline = object_poly_in(shape(), Rect::around(pos, rust.size()), outline_grid, outline_cut);
}

void obj_g5_damage::begin_work() {
  // The state has to change first, since next_picture and next_centre choose by it.
  state = state == State::rust ? State::grinding : State::painting;
  psurf = StampLayer(world().graphics(), Rect::at(next_centre() - next_picture().origin(), next_picture().size()));
}

void obj_g5_damage::end_work() {
  state = state == State::grinding ? State::polished : State::drying;
  psurf.reset();
}

void obj_g5_damage::reveal(const Rect& patch, double strength) {
  psurf.stamp(world().graphics().canvas(), patch, strength);
}

void obj_g5_damage::on_step() {
  // From 2 in steps of 0.03, the paint stays opaque for 33 steps and is gone after 67.
  if (state == State::drying) dry = approach(dry, 0, drying_step);
}

void obj_g5_damage::on_draw(Canvas& canvas) {
  if (state == State::drying) return canvas.draw(fresh, fresh_centre, {.alpha = clamp01(dry)});
  // Relies on the order of State: rust and grinding come before polished.
  if (state < State::polished) {
    draw_self(canvas);
  } else {
    canvas.draw(polish, polish_centre);
  }
  if (psurf) draw_revealed(canvas);
}

void obj_g5_damage::draw_revealed(Canvas& canvas) const {
  const auto masked = canvas.shader("shd_amask", {{"s_tex", psurf.surface()}});
  canvas.draw(next_picture(), next_centre());
}

}  // namespace wf::workshop
