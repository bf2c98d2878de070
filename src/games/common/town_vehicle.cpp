#include "games/common/town_vehicle.hpp"

#include <string>

#include "core/art/measuring.hpp"
#include "core/progress/town.hpp"

namespace wf {
namespace {

constexpr int solid = 120;  // of 255
constexpr Paint shadow_paint{Colour::hex(0x26304d), 0.2};
constexpr double shadow_height = 22;
constexpr double shadow_share = 0.9;  // of the vehicle's length

}  // namespace

Rect TownVehicle::stand_on(double ground) {
  const Rect contour = get_anim_dim(get_transport_contour(world(), transport), rest_pose, solid);
  pos.y = ground - contour.bottom;
  return contour.moved(pos);
}

void TownVehicle::show_skeleton() {
  set_sprite(get_transport_animation(world(), transport));
  figure.play(rest_pose);
  rest_box = get_anim_dim(sprite(), rest_pose, solid);
}

void TownVehicle::drive_off(Callback when_gone) {
  driving = true;
  on_gone = std::move(when_gone);
  snd(std::string(get_transport_name(world(), transport)) + "_engine_start");
  figure.speed = 1;
  // Without its art there is no animation to wait for.
  if (!figure.play("action")) on_animation_end();
}

void TownVehicle::on_animation_end() {
  if (!driving) return;
  destroy();
  on_gone();
}

void TownVehicle::draw_shadow(Canvas& canvas) const {
  const Vec2 under_wheels{bone_pos("root").x, pos.y + rest_box.bottom * scale.y - 2};
  canvas.fill_ellipse(Rect::around(under_wheels, {rest_box.width() * scale.x * shadow_share, shadow_height}),
                      shadow_paint);
}

void TownVehicle::on_draw(Canvas& canvas) {
  draw_shadow(canvas);
  draw_self(canvas);
}

void finish_town_game(World& world) {
  add_coins_after_game(world);
  room_goto_ext_i(world, rm_main_menu);
}

}  // namespace wf
