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

void wash_help::on_create() {
  dress_as_hand(*this);
  alpha = 1;
  depth = hand_depth;
  until_take.start(beat);
  for (WashTool& tool : world().all<WashTool>()) {
    if (tool.kind != Tool::pistol) tool.mt_enable = true;
    if (!tool.md) continue;
    world().destroy_all<wash_help>();
    world().find<obj_wash_controll>()->until_pistol_help.stop();
  }
  if (world().state<TownVisit>().help_destr) destroy();
}

void wash_help::on_destroy() {
  if (const auto pistol = world().find<obj_gwash_pistol>()) pistol->mt_enable = true;
}

void wash_help::take() {
  if (!idd) return;
  idd->depth = carried_depth;
  if (mode == Mode::touch) idd->md = true;
  carrying = true;
  figure.frame = hand_pressing;
  move_to(target, speed, [this] {
    figure.frame = hand_open;
    until_put_back.start(beat);
  });
}

void wash_help::on_step() {
  if (!idd) return destroy();
  if (mode == Mode::touch) {
    idd->mt_mouse = pos;
  } else if (carrying && !idd->busy) {
    idd->pos = pos;
  }
}

void wash_help::put_back() {
  destroy();
  if (!idd) return;
  if (!idd->busy) idd->move_to(start_pos(), speed);
  idd->md = false;
}

}  // namespace wf::wash
