/*
 * Lays out the boxes game around the middle of the room's bottom edge, then watches the lift's
 * state. While the lift drives, the hint is cancelled in each step; whenever it halts, `on_stop`
 * starts the wait for the next one. Once `finished()` holds, the arrows fade and the ending is
 * called.
 */
#include "games/city_games/boxes/controller.hpp"

#include "games/city_games/ending.hpp"

namespace wf::city_games {
namespace {

using State = obj_arrow_control_ts::State;

constexpr double scale_ts = 0.7;
constexpr double scene_depth = -1;
constexpr double arrow_depth = -100;

// From the middle of the room's bottom edge.
constexpr Vec2 lift_position{0, -200};
constexpr Vec2 box_position[] = {{250, -180}, {-250, -180}, {400, -180}, {-400, -180}};
constexpr Vec2 left_arrow_position{-150, -70};
constexpr Vec2 right_arrow_position{150, -70};

constexpr double first_hint_seconds = 2;
constexpr double hand_scale = 0.7;
constexpr double fade_step = 0.1;

}  // namespace

void obj_arrow_controller::on_create() {
  const Vec2 foot{world().room().size.x / 2, world().room().size.y};
  lift = create<obj_arrow_control_ts>(foot + lift_position, scene_depth);
  lift->scale = both(scale_ts);
  lift->on_stop = {this, [this] { repeat_help_ext(world(), hint_timer); }};
  left = create<obj_arrow>(foot + left_arrow_position, arrow_depth, lift, -1);
  right = create<obj_arrow>(foot + right_arrow_position, arrow_depth, lift, 1);
  for (const Vec2 place : box_position)
    create<obj_arrow_control_item>(foot + place, scene_depth)->scale = both(scale_ts);
  repeat_help_ext(world(), hint_timer, first_hint_seconds);
}

void obj_arrow_controller::on_step() {
  if (lift->state == State::driving) destroy_help(hint_timer, hand);
  if (lift->finished()) fade_arrows();
}

void obj_arrow_controller::fade_arrows() {
  // Both arrows take their value from the right one, so they fade in step and one test is enough.
  // From 1, at 0.1 a step, that is about ten steps.
  left->alpha = right->alpha = approach(right->alpha, 0, fade_step);
  if (at_most(right->alpha, 0)) finish_event(world());
}

void obj_arrow_controller::show_hint() {
  // Restarting the timer before the test keeps hints coming even if this one is skipped because
  // the lift is busy.
  repeat_help_ext(world(), hint_timer);
  if (lift->state != State::standing) return;
  hand.destroy();
  hand = hand_builder(world(), live_arrow().pos, ClickHint{});
  hand->scale = both(hand_scale);
}

}  // namespace wf::city_games
