#include <cmath>

#include "drive/players/players.hpp"
#include "games/navigation/controller.hpp"

namespace wf::players {

void steer_into_port(Driver& game) {
  using namespace navigation;
  constexpr Vec2 swipe_from{420, 430};
  constexpr double swipe = 160;
  constexpr Vec2 horn{790, 200};
  constexpr double hearing = 700;
  const Ref<Voyage> cabin = game.await<Voyage>();
  // A swipe away from each barrier once it shows, and the horn for each boat once it can hear it.
  while (cabin) {
    const auto ship = cabin->ship;
    const bool turning = ship && (ship->rotate || (ship->wheel && ship->wheel->rotate));
    const auto boat = game.world().find<CrossingBoat>();
    if (cabin->target_side != 0 && !turning) {
      game.drag(swipe_from, swipe_from + Vec2{swipe * cabin->target_side, 0}, 6);
    } else if (boat && boat->visible && !boat->v_move_out &&
               std::abs(boat->pos.x - game.world().room().size.x / 2) < hearing) {
      game.tap(horn);
    }
    game.wait(10);
  }
}

}  // namespace wf::players
