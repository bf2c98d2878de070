// The railway puzzle's hints, and its light tutor on the first run.

#include "campaigns/railway/voices.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "games/puzzles/railway/auto_hand.hpp"
#include "games/puzzles/railway/controller.hpp"
#include "interface/dialogs/dialog.hpp"

namespace wf::railway_puzzle {
namespace {

// Handed to the timer as it is, while the two below go through seconds() first.
constexpr int soon_after_the_line = 3;   // frames
constexpr double after_a_placement = 3;  // seconds
constexpr double while_busy = 2;

}  // namespace

void VehiclePuzzle::decide_tutor() {
  // Chosen ahead, so that the first hint that shows the way has a line to speak; each such hint
  // then draws the next one.
  create_voice_path_for_normal_hand_daze = one_take(world(), "help/ph_continue_", 4);
  TrainsData& record = world().state<TrainsData>();
  if (!record.first_run(RailwayGame::puzzle)) return;
  if (lt_access(world())) {
    tutor_mode = true;
  } else {
    // Without access to the tutor the first run ends at once, and the record no longer asks for
    // it.
    record.end_first_run(RailwayGame::puzzle);
  }
}

void VehiclePuzzle::speak_start() {
  if (tutor_mode) {
    voice_start_gm(world(), OpeningLine::assemble_first, {}, {this, &VehiclePuzzle::start_voice_spoken});
  } else {
    voice_start_gm(world(), OpeningLine::assemble);
  }
}

void VehiclePuzzle::start_voice_spoken() {
  if (tutor_mode) tutor_hint.start(soon_after_the_line);
}

void VehiclePuzzle::tutor_after_placement() {
  constexpr int first_run_lasts = 2;  // placements
  if (tutor_mode) tutor_hint.start(seconds(after_a_placement));
  TrainsData& record = world().state<TrainsData>();
  // A child who leaves after one placement still counts as on the first run. At the second the
  // record changes, but the tutor stays on for this puzzle.
  if (event_user_runs == first_run_lasts && record.first_run(RailwayGame::puzzle)) {
    record.end_first_run(RailwayGame::puzzle);
  }
}

void VehiclePuzzle::rearm_hints() {
  if (tutor_mode) {
    tutor_hint.start(seconds(lt_time_help));
  } else {
    idle_hint.start(seconds(afk_time_help));
  }
}

Ref<VehiclePart> VehiclePuzzle::hinted_part() const {
  Ref<VehiclePart> top;
  for (VehiclePart& part : world().all<VehiclePart>()) {
    // Height grows downwards, so the least y is the top. With no part left the result is null,
    // which the hints check.
    if (!top || part.pos.y < top->pos.y) top = &part;
  }
  return top;
}

Ref<ContourPiece> VehiclePuzzle::target_of(const BarPart& part) const {
  Ref<ContourPiece> last;
  for (ContourPiece& piece : world().all<ContourPiece>()) {
    // Each match replaces the one before, so the last free piece visited wins. Null means that no
    // piece of this kind is free.
    if (piece.ind == part.ind && !piece.placed()) last = &piece;
  }
  return last;
}

void VehiclePuzzle::show_idle_hint() {
  const Ref<VehiclePart> part = hinted_part();
  // Returning before the timer is started again ends the idle hints once the tutor is on or the
  // parts have run out.
  if (!part || tutor_mode) return;
  // Started ahead of the checks, so a dialog or a held part skips this one hint and not those that
  // follow.
  idle_hint.start(seconds(afk_time_help));
  if (world().exists<obj_dlg>() || any_part_held(world())) return;
  if (const auto piece = target_of(*part)) helper_dnd(world(), part->pos, piece->pos);
}

void VehiclePuzzle::show_tutor_hint() {
  const Ref<VehiclePart> part = hinted_part();
  if (!part) return;
  tutor_hint.start(seconds(lt_time_help));
  if (world().exists<obj_dlg>()) return;
  // Replaces the wait set above with a shorter one, so the hint comes soon after the part has
  // settled.
  if (any_part_held(world()) || any_part_moving(world())) return tutor_hint.start(seconds(while_busy));
  const auto piece = target_of(*part);
  if (!piece) return;
  // Until the first placement the hand carries the part itself, and is told which one so that a
  // touch can be checked against it. Later hands show the way and leave the move to the child.
  if (event_user_runs == 0) {
    const auto hand = helper_ac_dnd(world(), part->pos, piece->pos);
    hand->help = true;
    hand->id_item = part;
    voicePlay(one_take(world(), "help/ph_light_tutor_auto_puzzle_", 2));
  } else {
    helper_dnd(world(), part->pos, piece->pos);
    voicePlay(create_voice_path_for_normal_hand_daze);
    next_tutor_line();
  }
}

void VehiclePuzzle::next_tutor_line() {
  create_voice_path_for_normal_hand_daze =
      one_take(world(), random().chance(0.5) ? "help/ph_continue_" : "help/ph_light_tutor_puzzle_", 4);
}

bool VehiclePuzzle::part_touched(BarPart& touched) {
  idle_hint.stop();
  auto& part = static_cast<VehiclePart&>(touched);
  if (const auto hand = world().find<PartPlacingHand>(); hand && hand->id_item) {
    if (hand->id_item == &part) {
      // A finger on the part that the hand carries takes it over, wherever the hand had got to.
      if (!part.hand_use) {
        helper_destroy(world());
        return false;
      }
      // Good for one press: left set, it would make a finger's next touch pass for the hand's.
      part.hand_use = false;
    } else {
      // A reference of its own, as the hand that holds the other one is destroyed before this
      // block ends.
      const Ref<VehiclePart> carried = hand->id_item;
      carried->md = false;
      carried->put_back();
      helper_destroy(world());
      set_parts_active(world(), true);
    }
  }
  // Before the tutor's first placement the hand is left alone, since this press may be its own and
  // removing it would break off the demonstration.
  if (!tutor_mode || event_user_runs > 0) helper_destroy(world());
  return true;
}

}  // namespace wf::railway_puzzle
