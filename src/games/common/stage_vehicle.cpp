/*
 * Asks the derived class for its `staging` on first use and keeps the answer, which then decides
 * the pictures, sound and animation. `show_skeleton` has to come before drawing, since it measures
 * the box that sizes the shadow. `drive_off` starts the animation whose end removes the vehicle
 * and calls back.
 */
#include "games/common/stage_vehicle.hpp"

#include "core/art/measuring.hpp"

namespace wf {
namespace {

constexpr int solid = 120;  // of 255
constexpr Paint shadow_paint{Colour::hex(0x26304d), 0.2};
constexpr double shadow_height = 22;
constexpr double shadow_share = 0.9;  // of the vehicle's length

const VehicleEntry no_vehicle;

}  // namespace

const VehicleStage& StageVehicle::stage() const {
  if (!stage_) {
    stage_ = staging();
    // An empty entry stands in for none, so that `vehicle()` always has something to dereference.
    if (!stage_->vehicle) stage_->vehicle = &no_vehicle;
  }
  return *stage_;
}

Rect StageVehicle::stand_on(double ground) {
  const Rect contour = get_anim_dim(loadSprite(vehicle().contour), rest_pose, solid);
  // For a ground at 600, a contour ending 80 below its origin puts `pos.y` at 520.
  pos.y = ground - contour.bottom;
  return contour.moved(pos);
}

void StageVehicle::show_skeleton() {
  set_sprite(loadSprite(vehicle().skeleton));
  figure.play(rest_pose);
  rest_box = get_anim_dim(sprite(), rest_pose, solid);
}

void StageVehicle::drive_off(Callback when_gone) {
  driving = true;
  on_gone = std::move(when_gone);
  if (!stage().engine_sound.empty()) snd(stage().engine_sound);
  figure.speed = 1;
  // Without its art there is no animation to wait for.
  if (!figure.play(stage().drive_off_animation)) on_animation_end();
}

void StageVehicle::on_animation_end() {
  // An animation that ends before `drive_off` must not remove the vehicle.
  if (!driving) return;
  destroy();
  on_gone();
}

void StageVehicle::draw_shadow(Canvas& canvas) const {
  const Vec2 under_wheels{bone_pos("root").x, pos.y + rest_box.bottom * scale.y - 2};
  canvas.fill_ellipse(Rect::around(under_wheels, {rest_box.width() * scale.x * shadow_share, shadow_height}),
                      shadow_paint);
}

void StageVehicle::on_draw(Canvas& canvas) {
  draw_shadow(canvas);
  draw_self(canvas);
}

}  // namespace wf
