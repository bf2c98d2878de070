/*
 * Acts out one use of a tool: after a pause of fifteen frames the hand takes the tool, glides to
 * the target and opens, and a second equal pause ends in put_back. The hand's own move sets the
 * pace, and on_step makes the tool follow it.
 */
#include "games/wash/town/carrying_hint.hpp"

#include "core/hints/hand_picture.hpp"
#include "core/progress/town.hpp"
#include "games/wash/town/controller.hpp"
#include "games/wash/town/tools/pistol.hpp"

namespace wf::wash {
namespace {

constexpr double hand_depth = -400;
constexpr double carried_depth = -110;
constexpr int beat = 15;  // frames
constexpr double speed = 15;

}  // namespace

void CarryingHint::on_create() {
  dress_as_hand(*this);
  alpha = 1;
  depth = hand_depth;
  until_take.start(beat);
  // A tool that is already held ends every such hint, this one included, and the pistol's help
  // timer with it.
  for (WashTool& tool : world().all<WashTool>()) {
    if (tool.kind != Tool::pistol) tool.mt_enable = true;
    if (!tool.md) continue;
    world().destroy_all<CarryingHint>();
    world().find<CarWash>()->until_pistol_help.stop();
  }
  if (world().state<TownVisit>().help_destr) destroy();
}

void CarryingHint::on_destroy() {
  if (const auto pistol = world().find<FoamPistol>()) pistol->mt_enable = true;
}

void CarryingHint::take() {
  if (!carried) return;
  carried->depth = carried_depth;
  if (mode == Mode::touch) carried->md = true;
  carrying = true;
  figure.frame = hand_pressing;
  move_to(target, speed, [this] {
    figure.frame = hand_open;
    until_put_back.start(beat);
  });
}

void CarryingHint::on_step() {
  if (!carried) return destroy();
  // In touch mode the tool is given a finger position to follow, and its pos is left alone.
  if (mode == Mode::touch) {
    carried->mt_mouse = pos;
  } else if (carrying && !carried->busy) {
    carried->pos = pos;
  }
}

void CarryingHint::put_back() {
  destroy();
  if (!carried) return;
  if (!carried->busy) carried->move_to(start_pos(), speed);
  carried->md = false;
}

}  // namespace wf::wash
