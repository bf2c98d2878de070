#include "drive/players/players.hpp"
#include "games/stock/controller.hpp"

namespace wf::players {

void warehouse(Driver& game) {
  using namespace stock;
  const Ref<WarehouseController> warehouse = game.await<WarehouseController>();
  const auto waiting = [&] {
    Ref<ShelfItem> next;
    for (ShelfItem& item : game.world().all<ShelfItem>()) {
      // Whatever a hand is carrying is left to it, as a child would watch it.
      if (item.carried() || item.busy) return Ref<ShelfItem>();
      if (!next && !item.following() && item.mt_enable) next = &item;
    }
    return next;
  };
  while (warehouse && game.world().exists<ShelfItem>()) {
    if (const Ref<ShelfItem> item = waiting()) game.drag(item->pos, WarehouseController::machine_place);
    game.wait(5);
  }
}

}  // namespace wf::players
