/*
 * Shows the idle hint as a hand whose callback rearms the timer, and withdraws it when an arm is
 * taken.
 */
#include "games/wash/island/hints.hpp"

#include "campaigns/island/hint_hand.hpp"
#include "games/wash/island/arm.hpp"

namespace wf::island_wash {

void BoatWashHints::taken() {
  idle.stop();
  // References are gathered first, so that dismissing a hand cannot disturb the walk over the
  // world's hands.
  std::vector<Ref<island_obj_hnd>> hands;
  for (island_obj_hnd& hand : world().all<island_obj_hnd>()) hands.emplace_back(&hand);
  for (const Ref<island_obj_hnd>& hand : hands) {
    if (hand) hand->dismiss();
  }
}

void BoatWashHints::show_hint() {
  // Without an arm nothing is rearmed here, so hints stay off until rearm() is called.
  if (!world().exists<WashArm>()) return;
  const auto hand = create<island_obj_hnd>(hand_start());
  hand->type = island_obj_hnd::Type::drug;
  hand->end_point = hand_end();
  hand->callback_ev = {this, &BoatWashHints::rearm};
}

}  // namespace wf::island_wash
