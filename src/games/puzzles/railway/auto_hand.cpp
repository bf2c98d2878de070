#include "games/puzzles/railway/auto_hand.hpp"

#include "core/hints/hand_scripts.hpp"

namespace wf::railway_puzzle {

void PartPlacingHand::take(VehiclePart& part, Vec2 at) {
  part.hand_use = true;
  part.pos = at;
  part.mt_mouse = at;
  part.visible = true;
  part.send_press();
}

void PartPlacingHand::let_go(VehiclePart& part) {
  drop(part);
  // The part goes into the piece that the hand has reached.
  if (part.md) part.send_release();
}

void PartPlacingHand::drop(VehiclePart& part) {
  part.mt_enable = true;
  part.alpha = 1;
}

Ref<PartPlacingHand> helper_ac_dnd(World& world, Vec2 from, Vec2 to) {
  return helper_dnd<PartPlacingHand>(world, from, to);
}

}  // namespace wf::railway_puzzle
