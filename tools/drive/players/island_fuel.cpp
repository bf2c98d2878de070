/*
 * Polls the fuelling until every push is done or the controller is gone, dragging the nozzle first
 * and tapping the handle afterwards.
 */
#include "drive/players/players.hpp"
#include "games/fuelling/island/controller.hpp"

namespace wf::players {

void island_fuel(Driver& game) {
  using namespace fuelling;
  const Ref<BoatFuelling> fuel = game.await<BoatFuelling>();
  while (fuel && !fuel->all_pushed()) {
    if (fuel->fuel_step == 0) {
      for (const auto& nozzle : fuel->nozzles) {
        if (nozzle && nozzle->my_col == fuel->true_col && nozzle->mt_enable && !nozzle->following()) {
          // The finger holds the grip, so the same offset is added to the tank: grip 110, pos 100
          // and tank 300 give 310.
          game.drag(nozzle->grip(), nozzle->grip() - nozzle->pos + fuel->tank());
        }
      }
    } else if (fuel->handle && !fuel->handle->locked) {
      game.tap(PumpHandle::press_point);
    }
    game.wait(5);
  }
}

}  // namespace wf::players
