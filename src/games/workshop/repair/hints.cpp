/*
 * Chooses between a demonstration and an idle hint as tools report arriving, being taken and being
 * put back. A tool must have arrived before start_help runs, which reads its settings and spots.
 * Leaving clears all three references, so a late hint finds no tool.
 */
#include "games/workshop/repair/hints.hpp"

namespace wf::workshop {

void obj_g5_help_controller::tool_arrived(RepairTool& arrived) {
  tool = &arrived;
  start_help();
}

void obj_g5_help_controller::tool_taken() {
  wait = true;
  idle_hint.stop();
  stop_hand();
}

void obj_g5_help_controller::tool_back() {
  wait = false;
  // A demonstration that was cut short starts again from the beginning.
  if (is_tutorial) return start_help();
  rearm(idle_hint);
}

void obj_g5_help_controller::tool_own_lap() {
  is_tutorial = false;
  tutorial_id = {};
}

void obj_g5_help_controller::tool_leaving() {
  tool = tutorial_id = helper_id = {};
  wait = is_tutorial = false;
  idle_hint.stop();
  stop_hand();
}

void obj_g5_help_controller::hint_after_demonstration() {
  if (tutorial_id) idle_hint.start(seconds(1));
}

void obj_g5_help_controller::repeat_hint() {
  if (helper_id) rearm(idle_hint);
}

void obj_g5_help_controller::start_help() {
  if (!saves().setting.get(tool->build.tutorial_due)) return rearm(idle_hint);
  is_tutorial = true;
  tutorial_id = tool;
  // Only the horizontal distance counts: from x 100, a spot at 70 beats one at 160 at whatever
  // height. The list must not be empty.
  const auto nearest = std::ranges::min(tool->spots_to_do(), {},
                                        [this](const auto& spot) { return std::abs(spot->pos.x - tool->pos.x); });
  const auto end = [this] {
    // Cleared here so that a later tool_back rearms the hint and does not demonstrate again;
    // tutorial_id stays for hint_after_demonstration.
    is_tutorial = false;
    let_go();
    tool->guide_end();
  };
  show_hand(tool->pos, DragHint{.drag_instance = tool,
                                .target = nearest->pos,
                                .on_down = {tool.get(), &Guided::guide_begin},
                                .on_up = {tool.get(), end}});
}

void obj_g5_help_controller::show_hint() {
  if (!hint_allowed() || !tool) return;
  // From here on repeat_hint may rearm the timer.
  helper_id = tool;
  show_hand(tool->pos,
            DragHint{.target = tool->spots_to_do().back()->pos, .on_up = {this, &obj_g5_help_controller::repeat_hint}});
}

}  // namespace wf::workshop
