#pragma once

#include "games/common/carrying_hand.hpp"
#include "games/stock/item.hpp"

namespace wf::stock {

/// The first run's hand that loads an item by itself: it takes hold of the item a frame after it appears, carries it
/// onto the vehicle and lets go there as it opens. A finger that takes the item, or another, stops it, and the item
/// is back on its shelf.
class ItemLoadingHand final : public CarryingHand<ShelfItem> {
 public:
  static constexpr std::string_view known_as = "obj_hand_autoclicker_stock_tr";

  ItemLoadingHand() : CarryingHand(LetGo::on_opening) {}

 private:
  bool can_take(const ShelfItem& item) const override { return !item.carried() && !item.busy; }
  void drop(ShelfItem& item) override { item.put_back(); }
};

/// Such a hand from the item's place onto the vehicle. The caller sets `help` and `id_item` at once.
Ref<ItemLoadingHand> helper_ac_stock_dnd(World& world, Vec2 from, Vec2 to);

}  // namespace wf::stock
