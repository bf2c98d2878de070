#include "games/puzzles/railway/auto_hand.hpp"

#include "core/hints/hand_scripts.hpp"

namespace wf::railway_puzzle {

void obj_hand_autoclicker_tr::take(obj_pzl_el& part, Vec2 at) {
  part.hand_use = true;
  part.pos = at;
  part.mt_mouse = at;
  part.visible = true;
  part.send_press();
}

void obj_hand_autoclicker_tr::let_go(obj_pzl_el& part) {
  drop(part);
  // The part goes into the piece that the hand has reached.
  if (part.md) part.send_release();
}

void obj_hand_autoclicker_tr::drop(obj_pzl_el& part) {
  part.mt_enable = true;
  part.alpha = 1;
}

Ref<obj_hand_autoclicker_tr> helper_ac_dnd(World& world, Vec2 from, Vec2 to) {
  return helper_dnd<obj_hand_autoclicker_tr>(world, from, to);
}

}  // namespace wf::railway_puzzle
