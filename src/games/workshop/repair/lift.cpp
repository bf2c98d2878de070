/*
 * Carries a load down with the platform and then calls back, moving height one step per frame
 * between maxPos and 0.
 */
#include "games/workshop/repair/lift.hpp"

namespace wf::workshop {
namespace {

constexpr double platform_speed = 1;
constexpr Vec2 lowered_corner{-275, -24};  // of the platform's picture

}  // namespace

void obj_g5_lift::on_create() {
  set_sprite(loadSprite("game_repair/liftBase.png", "spr_g5_liftBase"));
  platform = loadSprite("game_repair/lift.png", "spr_g5_lift");
}

void obj_g5_lift::lower(Ref<Instance> load, Callback when_down) {
  move = Move::lowering;
  target = std::move(load);
  on_down = std::move(when_down);
  snd("gc_platform_down");
}

void obj_g5_lift::on_step() {
  if (move == Move::resting) return;
  const double goal = move == Move::raising ? maxPos : 0;
  const double before = std::exchange(height, approach(height, goal, platform_speed));
  if (target) target->pos.y += before - height;
  // The exchange runs only once the goal is reached, and a finished rise ends here without calling
  // on_down.
  if (height != goal || std::exchange(move, Move::resting) == Move::raising) return;
  target = {};
  on_down();
}

void obj_g5_lift::on_draw(Canvas& canvas) {
  draw_self(canvas);
  // At height 0 the picture loses its lowest 46 pixels, which would otherwise show below the
  // floor.
  const Rect above_floor = Rect::at({}, platform.size() - Vec2{0, maxPos - height});
  canvas.draw_part(platform, above_floor, pos + lowered_corner - Vec2{0, height}, look());
}

}  // namespace wf::workshop
