/*
 * Runs the clip's first showing as a chain of one-shot waits: the end of the opening line starts
 * the hand, the hand starts a tap 1.5 seconds later, and that tap arms the hint timer. From then
 * on hints rearm themselves, while action_finished() chooses between resting for the next tap and
 * ending the game.
 */
#include "games/station/light_tutor.hpp"

#include "campaigns/railway/router.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/trains_data.hpp"

namespace wf::station {
namespace {

constexpr Vec2 screen_middle{512, 288};
constexpr double tutor_depth = -900;
// In seconds.
constexpr double hand_delay = 0.1;
constexpr double tap_delay = 1.5;
constexpr double look_again = 1;

constexpr int demonstration_takes = 2;
constexpr int continue_takes = 4;

}  // namespace

void DemonstratedClip::on_create() {
  mt_global = false;
  depth = tutor_depth;
  cover_view();
  if (!start_clip(tutor_depth)) return;
  start_voice_timer.start(1);
  pzl_time_spent =
      time_spent_create(world(), anal_get_build_str(world()), anal_get_stage_str(world()), "level_4_preparation");
}

void DemonstratedClip::speak_opening() {
  voice_start_gm(world(), OpeningLine::build_first, {},
                 {this, [this] { demonstration_hand.start(seconds(hand_delay)); }});
}

void DemonstratedClip::show_demonstration() {
  helper_click_ms(world(), screen_middle);
  demonstration_tap.start(seconds(tap_delay));
}

void DemonstratedClip::tap_for_the_child() {
  mt_mouse = screen_middle;
  mt_enable = true;
  tap();
  hint_timer.start(seconds(lt_time_help));
}

void DemonstratedClip::show_hint() {
  // While the clip is not resting no hint is given; the timer looks again each second, so the hint
  // comes soon after the clip rests.
  if (!resting()) return hint_timer.start(seconds(look_again));
  helper_click(world(), screen_middle);
  const bool about_the_film = random().chance(0.5);
  voicePlay(about_the_film ? one_take(world(), "help/ph_light_tutor_video_", demonstration_takes)
                           : one_take(world(), "help/ph_continue_", continue_takes));
  hint_timer.start(seconds(lt_time_help));
}

void DemonstratedClip::action_finished() {
  if (finished() || !master_entity) return;
  if (master_entity->curr_anim_stage < actions_count) return rest();
  // A finish() that returns false stops here, before the first-run flag is cleared and before the
  // game moves on.
  if (!finish()) return;
  TrainsData& record = world().state<TrainsData>();
  record.first_run_tutor.at(static_cast<std::size_t>(RailwayGame::station_building)) = false;
  record.set_json();
  if (at_last_stage()) return leave_last_stage();
  next_game_trains(world());
}

}  // namespace wf::station
