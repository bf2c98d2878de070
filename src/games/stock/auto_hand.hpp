#pragma once

#include "core/hints/scripted_hand.hpp"
#include "games/stock/item.hpp"

namespace wf::stock {

/// The first run's hand that loads an item by itself: it takes hold of the item a frame after it appears, carries it
/// onto the vehicle and lets go there. A finger that takes the item, or another, stops it.
class obj_hand_autoclicker_stock_tr final : public obj_hand_tr {
 public:
  Ref<obj_gmstock_item> id_item;  ///< what it carries
  bool help = false;              ///< it carries `id_item`

 private:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_destroy() override;

  void take_hold();
  /// Still holding what it took.
  bool holding() const { return held && id_item && id_item->guided(); }

  bool held = false;
  bool let_go = false;
  Timer until_hold{this, &obj_hand_autoclicker_stock_tr::take_hold};
};

/// Such a hand from the item's place onto the vehicle. The caller sets `help` and `id_item` at once.
Ref<obj_hand_autoclicker_stock_tr> helper_ac_stock_dnd(World& world, Vec2 from, Vec2 to);

}  // namespace wf::stock
