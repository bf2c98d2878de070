#pragma once

#include "games/common/docking_tool.hpp"
#include "games/stock/tables.hpp"

namespace wf::stock {

class WarehouseController;

/// One of the three things on the shelves. Carried up onto the vehicle and let go over it, it goes to the place on
/// the vehicle where it shows and shrinks away there; let go anywhere else, it flies back to its shelf. The first
/// run's hand may carry it by itself.
class ShelfItem final : public DockingTool {
 public:
  static constexpr std::string_view known_as = "obj_gmstock_item";

  ShelfItem(WarehouseController* game, const StockItem& record, int shelf_id);

  const int item_id;
  const std::string name;
  const std::string spr_name_str;
  Sprite spr_shadow;
  Vec2 shadow_xy;
  std::array<Vec2, shelf_count> items_xy;  ///< its places on each shelf, which the editor moves
  const bool move_shelf;
  const int shelf_id;
  bool completed = false;  ///< it has gone in, and is shrinking away

  /// Carried by a finger or by a hand.
  bool carried() const { return md || guided(); }
  /// A hand that was carrying it has been stopped: it is back on its shelf at once.
  void put_back();

  Vec2 tip() const override { return pos; }
  Vec2 docked_place() const override;
  std::optional<Vec2> wanted_at() const override;
  bool lands() const override;

 private:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_release() override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;
  void on_room_end() override;

  void on_guide_begin() override;
  void on_guide_end() override;
  void on_taken() override;
  void on_let_go() override;
  void on_chosen() override { busy = true; }
  void on_docked() override;
  void on_missed() override;

  /// Where a carried item may be: clear of the view's sides and the banner, and never below its shelf.
  Vec2 within_reach(Vec2 wanted) const;
  void shrink();

  Ref<WarehouseController> game;
  bool let_go_for_pause = false;  ///< the pause ended its drag, which goes home without a sound
};

}  // namespace wf::stock
