#include "drive/players/players.hpp"
#include "games/fuelling/island/controller.hpp"

namespace wf::players {

void island_fuel(Driver& game) {
  using namespace fuelling;
  const Ref<island_obj_fuel_controller> fuel = game.await<island_obj_fuel_controller>();
  while (fuel && !fuel->all_pushed()) {
    if (fuel->fuel_etap == 0) {
      for (const auto& nozzle : fuel->obj_pistol) {
        if (nozzle && nozzle->my_col == fuel->true_col && nozzle->mt_enable && !nozzle->following()) {
          game.drag(nozzle->grip(), nozzle->grip() - nozzle->pos + fuel->tank());
        }
      }
    } else if (fuel->obj_nasos && !fuel->obj_nasos->locked) {
      game.tap(island_obj_fuel_nasos::press_point);
    }
    game.wait(5);
  }
}

}  // namespace wf::players
