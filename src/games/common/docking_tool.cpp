/*
 * Moves a tool between its home, the finger and its dock. A press disables the other tools and
 * lifts this one; a release sends it in, to dock on arrival, or sends it home, where settling lets
 * the tools be touched again. Guidance by a hand shares the lift and the docking, but skips the
 * distance test.
 */
#include "games/common/docking_tool.hpp"

#include "core/touch/dispatcher.hpp"

namespace wf {

void DockingTool::on_create() { init_depth = depth; }

void DockingTool::lift() {
  depth = init_depth - rules.lifted_by;
  on_lifted();
  play(rules.sounds.taken);
}

void DockingTool::on_press() {
  if (md || busy || !mt_left_pressed(world(), 0)) return;
  // A finger takes it, from a demonstrating hand too.
  stop_guiding();
  obj_drag::on_press();
  stop_following();
  for (DockingTool& tool : world().all<DockingTool>()) tool.mt_enable = &tool == this;
  lift();
  on_taken();
}

void DockingTool::on_step() {
  obj_drag::on_step();
  if (md) screen_limitations(rules.banner);
}

void DockingTool::on_release() {
  if (!md) return;
  obj_drag::on_release();
  on_let_go();
  settle_where_let_go();
}

bool DockingTool::lands() const {
  const std::optional<Vec2> wanted = wanted_at();
  return wanted && distance(tip(), *wanted) < rules.docking_distance;
}

void DockingTool::settle_where_let_go() {
  if (lands()) {
    on_chosen();
    return move_to(docked_place(), rules.docking_speed, [this] { dock(); });
  }
  // A tool tapped without being moved is still at home, and counts as no miss.
  if (!at_home()) on_missed();
  go_home();
}

void DockingTool::on_guide_end() {
  on_chosen();
  dock();
}

void DockingTool::go_home() {
  if (at_home()) return settle();
  move_to(start_pos(), rules.return_speed, [this] { settle(); });
}

void DockingTool::settle() {
  depth = init_depth;
  const auto tools = world().all<DockingTool>();
  // Nothing is enabled while this tool is busy or a finger holds one, so that a second tool cannot
  // be taken.
  if (busy || std::ranges::any_of(tools, &mtObj::md)) return;
  for (DockingTool& tool : tools) tool.mt_enable = true;
  // A tool still on its way holds this back.
  if (std::ranges::none_of(tools, &Instance::following)) on_all_home();
}

void DockingTool::dock() {
  play(rules.sounds.docked);
  on_docked();
}

void DockingTool::play(std::string_view sound) const {
  if (rules.sounds.streamed) {
    sndPlay(sound);
  } else {
    snd(sound);
  }
}

void DockingTool::hang_up_home() {
  move_to(start_pos(), rules.hanging_up_speed, [this] { settle(); });
}

}  // namespace wf
