/*
 * Drags the right nozzle to the tank while it is not busy, otherwise taps the pump's button when
 * ready, until the controller or pump is gone.
 */
#include "drive/players/players.hpp"
#include "games/fuelling/town/controller.hpp"

namespace wf::players {

void town_fuel(Driver& game) {
  using namespace fuelling;
  const Ref<obj_g3_control> fuel = game.await<obj_g3_control>();
  while (fuel && fuel->pump) {
    if (!fuel->right_nozzle->busy) {
      game.drag(fuel->right_nozzle->pos, fuel->vehicle->tank);
    } else if (fuel->pump->state == obj_g3_pump::State::ready) {
      game.tap(fuel->pump->button());
    }
    game.wait(5);
  }
}

}  // namespace wf::players
