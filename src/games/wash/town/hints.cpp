/*
 * Chooses between a tool's tutorial, in which the hand carries the tool, and an idle hint, in
 * which the hand moves alone. Tools report through tool_taken, which silences the hand, and
 * tool_back, which starts the tutorial again or the idle wait. The wait flag holds help back while
 * a tool is held or a hint is showing.
 */
#include "games/wash/town/hints.hpp"

namespace wf::wash {
namespace {

SaveKey<bool> tutorial_due(Tool kind) {
  // The order must match Tool, whose value is the index.
  constexpr std::array by_tool{keys::wash_tutorial_pistol, keys::wash_tutorial_brush, keys::wash_tutorial_watergun};
  return by_tool.at(static_cast<std::size_t>(kind));
}

}  // namespace

Ref<WashTool> CarWashHints::in_service(Tool kind) const {
  for (WashTool& tool : world().all<WashTool>()) {
    if (tool.kind == kind && !tool.busy) return &tool;
  }
  return {};
}

void CarWashHints::start_help(Tool kind) {
  const Ref<WashTool> tool = in_service(kind);
  if (!tool) return;
  if (!saves().setting.get(tutorial_due(kind))) return rearm(idle_timer(kind));
  // Set even when the showing is held back, so that tool_back tries again.
  is_tutorial = true;
  if (!wait && !tool->md) demonstrate(*tool);
}

void CarWashHints::demonstrate(WashTool& tool) {
  const auto end = [this, &tool] {
    // Cleared so that the tool's arrival home leads to idle hints, not to a second showing.
    is_tutorial = false;
    let_go();
    tool.guide_end();
  };
  // A way home that is still under way would pull against the hand.
  tool.stop_following();
  show_hand(tool.pos, DragHint{.drag_instance = &tool,
                               .target = tool.pos + tool.tutorial_stroke(),
                               .on_down = {&tool, &Guided::guide_begin},
                               .on_up = {&tool, end}});
}

void CarWashHints::show_hint(Tool kind) {
  const Ref<WashTool> tool = in_service(kind);
  if (!hint_allowed() || !tool || tool->md) return;
  wait = true;
  const auto again = [this, kind] {
    wait = false;
    rearm(idle_timer(kind));
  };
  show_hand(tool->pos, DragHint{.target = tool->pos + tool->hint_stroke(), .on_up = {this, again}});
}

void CarWashHints::tool_taken(Tool kind) {
  wait = true;
  idle_timer(kind).stop();
  stop_hand();
}

void CarWashHints::tool_back(Tool kind) {
  if (is_tutorial) return start_help(kind);
  rearm(idle_timer(kind));
}

}  // namespace wf::wash
