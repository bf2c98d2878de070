/*
 * Stands the vehicle on the ground line and puts its cap and the pointing hand at the tank. The
 * cap opens on creation and idles until close() is called, while the hand bobs and fades in or out
 * as its show flag says.
 */
#include "games/fuelling/town/vehicle.hpp"

#include "core/art/measuring.hpp"
#include "games/fuelling/town/tanks.hpp"

namespace wf::fuelling {
namespace {

constexpr double ground = 564;

constexpr Vec2 fingertip{21, 100};
constexpr Vec2 above_tank{0, -20};
constexpr double bob_height = 6;
constexpr double bob_speed = 0.25;
constexpr double fade_step = 0.1;

}  // namespace

void obj_g3_cap::on_create() {
  set_sprite(loadSprite("g3_fueling/anm_g3_cap.json", "spr_fueling_cup"));
  figure.set_skin(anal_get_color_name(world(), fuel));
  for (const std::string_view slot : {"cap_1", "cap_2_1"}) figure.set_slot_colour(slot, fuel);
  figure.play("action_0");
}

void obj_g3_cap::close(Callback when_closed) {
  on_closed = std::move(when_closed);
  snd("gc_fuel_cap_close");
  // Without its art there is no animation to wait for.
  if (!figure.play("action_1")) on_animation_end();
}

void obj_g3_cap::on_animation_end() {
  // The opening and the closing both end here, and only close() sets on_closed, so its presence
  // tells them apart.
  if (on_closed) {
    destroy();
    on_closed();
  } else {
    figure.play("idle_0");
  }
}

void obj_g3_pointer::on_create() {
  set_sprite(loadSprite("g3_fueling/spr_g3_hand.png", "spr_g3_hand"));
  sprite().set_origin(fingertip);
  alpha = 0;
}

void obj_g3_pointer::on_step() {
  mp += bob_speed;
  // A full bob takes 2 * pi / 0.25, about 25 steps.
  pos.y = start_pos().y + bob_height * std::sin(mp);
  alpha = approach(alpha, show ? 1 : 0, fade_step);
}

void obj_g3_machine::on_create() {
  show_skeleton();
  const Rect drawn = get_anim_dim(sprite(), rest_pose);
  // A figure without a size keeps its scale, which also avoids dividing by zero.
  if (drawn.width() > 0 && drawn.height() > 0) {
    const Vec2 fit = get_transport_contour(world(), transport).size() / drawn.size();
    // One factor for both axes keeps the proportions: fits of 0.5 and 0.7 give 0.6.
    scale = both((fit.x + fit.y) / 2);
  }
  // Needs the final scale, and must come before the tank's position, which is derived from pos.
  pos.y = ground - drawn.bottom * scale.y;

  tank = pos + get_fuel_pos(world(), transport);
  pointer = create<obj_g3_pointer>(tank + above_tank, depth - 5);
  cap = create<obj_g3_cap>(tank, depth - 1, fuel_for(world(), transport));
}

}  // namespace wf::fuelling
