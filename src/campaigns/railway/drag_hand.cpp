#include "campaigns/railway/drag_hand.hpp"

#include "core/hints/hand_picture.hpp"

namespace wf {
namespace {

constexpr double wait_before_slide = 0.5;  // seconds
constexpr double fade_step = 0.2;
constexpr double slide_speed = 20;
constexpr double slide_speed_factor = 0.2;  // so the hand slides 4 px a frame

}  // namespace

void obj_helper_dnd::on_create() {
  dress_as_hand(*this);
  until_slide.start(seconds(wait_before_slide));
}

void obj_helper_dnd::on_step() {
  if (!anim_start) {
    alpha = approach(alpha, 1, fade_step);
    anim_start = alpha == 1;
  }
  if (anim_end) {
    alpha = approach(alpha, 0, fade_step);
    if (alpha == 0) destroy();
  }
}

void obj_helper_dnd::on_end_step() {
  if (following()) pull_target();
}

void obj_helper_dnd::pull_target() {
  if (target_obj) target_obj->pos.x = pos.x;
}

void obj_helper_dnd::slide() {
  // It starts a pixel to the side, so that even a slide to where it stands has a way to go.
  const Path way({{pos + Vec2{1, 0}, slide_speed_factor}, {end, slide_speed_factor}});
  follow(way, slide_speed, [this] { let_go(); });
  figure.frame = hand_pressing;
}

void obj_helper_dnd::let_go() {
  pull_target();
  figure.frame = hand_open;
  anim_end = true;
}

Ref<obj_helper_dnd> hand_dnd(World& world, Vec2 from, Vec2 to, Ref<Instance> target, Callback on_gone, double depth) {
  auto hand = world.create<obj_helper_dnd>(from, depth);
  hand->end = to;
  hand->target_obj = std::move(target);
  hand->on_gone = std::move(on_gone);
  return hand;
}

}  // namespace wf
