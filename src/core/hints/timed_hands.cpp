/*
 * Runs a hand through a chain of timers: press, perform, release and fade, each started by the one
 * before. The step function only moves the alpha towards what `show` asks for, and destroys the
 * hand once it reaches 0. A tap and a drag differ in `perform`, which must lead to
 * `until_release`, or the hand would stay pressed.
 */
#include "core/hints/timed_hands.hpp"

#include "core/hints/hand_picture.hpp"

namespace wf {
namespace {

constexpr double hand_depth = -16000;
constexpr double fade_step = 0.1;
constexpr int beat = 10;  // frames between appearing, pressing, releasing and fading
constexpr int rest_at_target = 5;
constexpr double drag_speed = 15;

template <class Hand, class Hint>
Ref<Hand> build(World& world, Vec2 at, const Hint& hint, bool single) {
  // Looks only for hands of the same type, so a tap and a drag can be shown together. The caller
  // gets an empty reference when one is already there.
  if (single && world.exists<Hand>()) return {};
  return world.create<Hand>(at, hand_depth, hint);
}

}  // namespace

void obj_base_hand::on_create() {
  dress_as_hand(*this);
  until_press.start(beat);
}

void obj_base_hand::on_step() {
  alpha = approach(alpha, show ? 1 : 0, fade_step);
  if (alpha == 1 && !is_showed) {
    is_showed = true;
    on_show();
  } else if (alpha == 0) {
    // Also when it was hidden before it had fully shown: an unseen hand would keep every later one away.
    if (is_showed) on_hide();
    destroy();
  }
}

void obj_base_hand::press() {
  figure.frame = hand_pressing;
  on_down();
  perform();
}

void obj_base_hand::release() {
  figure.frame = hand_open;
  on_up();
  until_fade.start(beat);
}

void obj_click_hand::perform() { until_release.start(beat); }

void obj_drag_hand::on_step() {
  obj_base_hand::on_step();
  if (drag_instance) drag_instance->pos = pos;
}

// The rest is counted from the arrival and not from the press, so a long drag is not released on
// its way.
void obj_drag_hand::perform() {
  move_to(target, drag_speed, [this] { until_release.start(rest_at_target); });
}

Ref<obj_click_hand> hand_builder(World& world, Vec2 at, const ClickHint& hint, bool single) {
  return build<obj_click_hand>(world, at, hint, single);
}

Ref<obj_drag_hand> hand_builder(World& world, Vec2 at, const DragHint& hint, bool single) {
  return build<obj_drag_hand>(world, at, hint, single);
}

void repeat_help_ext(World& world, Timer& hint_timer, double seconds) { hint_timer.start(world.seconds(seconds)); }

// The hand goes without a fade, and `on_hide` is not called, as that happens only in the hand's
// own step.
void destroy_help(Timer& hint_timer, const Ref<obj_base_hand>& hand) {
  hand.destroy();
  hint_timer.stop();
}

}  // namespace wf
