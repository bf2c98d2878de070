#pragma once

#include "games/common/carrying_hand.hpp"
#include "games/stock/item.hpp"

namespace wf::stock {

/// The first run's hand that loads an item by itself: it takes hold of the item a frame after it appears, carries it
/// onto the vehicle and lets go there as it opens. A finger that takes the item, or another, stops it, and the item
/// is back on its shelf.
class obj_hand_autoclicker_stock_tr final : public CarryingHand<obj_gmstock_item> {
 public:
  obj_hand_autoclicker_stock_tr() : CarryingHand(LetGo::on_opening) {}

 private:
  bool can_take(const obj_gmstock_item& item) const override { return !item.carried() && !item.busy; }
  void drop(obj_gmstock_item& item) override { item.put_back(); }
};

/// Such a hand from the item's place onto the vehicle. The caller sets `help` and `id_item` at once.
Ref<obj_hand_autoclicker_stock_tr> helper_ac_stock_dnd(World& world, Vec2 from, Vec2 to);

}  // namespace wf::stock
