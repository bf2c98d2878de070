/*
 * Moves the gauge's fill towards the pumped amount and calls back when the tank is full.
 */
#include "games/fuelling/town/station.hpp"

namespace wf::fuelling {
namespace {

constexpr double fill_per_frame = 0.012;
constexpr double empty_angle = 90;
constexpr double full_angle = -85;
constexpr Vec2 needle_pivot{11, 71};
constexpr Vec2 needle_offset{0, -140};
constexpr Vec2 glass_offset{-3, -172};

}  // namespace

void obj_g3_station::on_create() {
  set_sprite(loadSprite("g3_fueling/spr_g3_station.png", "spr_g3_station"));
  glass = loadSprite("g3_fueling/spr_g3_glass.png", "spr_g3_glass");
  needle = loadSprite("g3_fueling/spr_g3_pointer.png", "spr_g3_pointer");
  needle.set_origin(needle_pivot);
}

void obj_g3_station::on_step() {
  // Once fill has caught up with f_max nothing below runs, so on_full is not repeated at every
  // step of a full tank.
  if (!flowing()) return;
  fill = approach(fill, f_max, fill_per_frame);
  if (at_least(fill, 1)) on_full();
}

void obj_g3_station::on_draw(Canvas& canvas) {
  draw_self(canvas);
  // At a fill of 0.5 the angle is 90 - 175 * 0.5 = 2.5.
  canvas.draw(needle, pos + needle_offset, {.angle = lerp(empty_angle, full_angle, fill)});
  canvas.draw(glass, pos + glass_offset);
}

}  // namespace wf::fuelling
