/*
 * Creates the loading hand by instantiating the shared helper_dnd with ItemLoadingHand.
 */
#include "games/stock/auto_hand.hpp"

#include "core/hints/hand_scripts.hpp"

namespace wf::stock {

Ref<ItemLoadingHand> helper_ac_stock_dnd(World& world, Vec2 from, Vec2 to) {
  return helper_dnd<ItemLoadingHand>(world, from, to);
}

}  // namespace wf::stock
