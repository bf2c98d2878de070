#include "drive/players/players.hpp"
#include "games/stock/controller.hpp"

namespace wf::players {

void warehouse(Driver& game) {
  using namespace stock;
  const Ref<obj_gmstock_controll> warehouse = game.await<obj_gmstock_controll>();
  const auto waiting = [&] {
    Ref<obj_gmstock_item> next;
    for (obj_gmstock_item& item : game.world().all<obj_gmstock_item>()) {
      // Whatever a hand is carrying is left to it, as a child would watch it.
      if (item.carried() || item.busy) return Ref<obj_gmstock_item>();
      if (!next && !item.following() && item.mt_enable) next = &item;
    }
    return next;
  };
  while (warehouse && game.world().exists<obj_gmstock_item>()) {
    if (const Ref<obj_gmstock_item> item = waiting()) game.drag(item->pos, obj_gmstock_controll::machine_place);
    game.wait(5);
  }
}

}  // namespace wf::players
