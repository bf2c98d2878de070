/*
 * Turns one tap into one verdict on the gauge's needle and schedules what follows with timers. The
 * needle is held and its angle picks reward or refusal; either chain then changes the difficulty,
 * lets the needle swing and opens the catcher again. The last load leaves this loop: the gauge
 * slides out and taps stay closed while the truck's own animation ends the game.
 */
#include "games/city_games/pit/controller.hpp"

#include "core/helpers/log.hpp"

namespace wf::city_games {
namespace {

constexpr double scene_depth = -1;
constexpr double catcher_depth = -200;
constexpr Vec2 truck_pos{512, 292};
constexpr double gauge_y = 340;
constexpr double gauge_inset = 200;  // it waits as far outside the view's right edge as it rests inside

// In seconds.
constexpr double gauge_delay = 1;
constexpr double first_hint = 2;
constexpr double shake_time = 0.3;
constexpr double swing_delay = 0.5;
constexpr double tap_enable_timer = 1.5;

}  // namespace

void obj_reaction_click_mask::on_press() {
  sd(world(), allow_tap ? "Allow tap on access accept" : "Allow tap off access denied");
  // The permission is spent before the callback runs, so a second tap counts for nothing until
  // allow_taps grants a new one.
  if (std::exchange(allow_tap, false)) on_tap();
}

void obj_reaction_click_controller::on_create() {
  gauge = create<obj_reaction_click_indicator>({view().right + gauge_inset, gauge_y}, scene_depth,
                                               view().right - gauge_inset);
  // The catcher does not exist yet, but this cannot run before until_gauge_comes, started last,
  // has sent the gauge in.
  gauge->on_arrived = {this, [this] {
                         catcher->allow_tap = true;
                         repeat_help_ext(world(), hint_timer, first_hint);
                       }};
  catcher =
      create<obj_reaction_click_mask>({}, catcher_depth, Callback{this, &obj_reaction_click_controller::judge_tap});
  truck = create<obj_pit_repair_ts>(truck_pos, scene_depth);
  until_gauge_comes.start(seconds(gauge_delay));
}

void obj_reaction_click_controller::on_key(Key key) {
  if (key != Key::space || !gauge) return;
  // Level 3 wraps round to 1.
  gauge->difficulty_lvl = gauge->difficulty_lvl % obj_reaction_click_indicator::hardest + 1;
}

void obj_reaction_click_controller::judge_tap() {
  gauge->stop = true;
  destroy_help(hint_timer, hand);
  gauge->in_good_window() ? reward() : refuse();
}

void obj_reaction_click_controller::reward() {
  snd("tmg_arrow_right");
  const int filling = truck->fill();
  if (truck->stage == obj_pit_repair_ts::last_anm) return until_gauge_goes.start(seconds(gauge_delay));
  until_filled.start(filling);
  // Both timers run side by side: the needle swings half a second after the filling, and taps
  // count from 1.5 seconds after it.
  until_taps.start(filling + seconds(tap_enable_timer));
}

void obj_reaction_click_controller::refuse() {
  snd("tmg_arrow_wrong");
  gauge->start_shaking();
  until_shaken.start(seconds(shake_time));
  // The shake ends at 0.3 seconds, the needle swings from 0.8 and taps count from 1.8.
  until_taps.start(seconds(shake_time + tap_enable_timer));
}

void obj_reaction_click_controller::after_filling() {
  gauge->change_difficulty(1);
  until_swing.start(seconds(swing_delay));
}

void obj_reaction_click_controller::after_shake() {
  gauge->stop_shaking();
  gauge->change_difficulty(-1);
  until_swing.start(seconds(swing_delay));
}

void obj_reaction_click_controller::swing_again() {
  gauge->stop = false;
  repeat_help_ext(world(), hint_timer);
}

void obj_reaction_click_controller::allow_taps() {
  catcher->allow_tap = true;
  sd(world(), "Allow tap turn on");
}

void obj_reaction_click_controller::show_hint() {
  hand.destroy();
  hand = hand_builder(world(), gauge->dial_centre(), ClickHint{});
  repeat_help_ext(world(), hint_timer);
}

}  // namespace wf::city_games
