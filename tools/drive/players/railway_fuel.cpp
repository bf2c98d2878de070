/*
 * Plays the two railway fuelling games, each by polling its controller every few frames and making
 * whichever move the nozzles and the pump allow, until the game reports its end or its controller
 * is gone.
 */
#include "drive/players/players.hpp"
#include "games/fuelling/railway/colour.hpp"
#include "games/fuelling/railway/plain.hpp"

namespace wf::players {

void railway_fuel(Driver& game) {
  using namespace fuelling;
  const Ref<PlainFuelling> fuel = game.await<PlainFuelling>();
  while (fuel && !fuel->finish_game) {
    const FuelNozzle& nozzle = *fuel->fuel_nozzle;
    // A nozzle still following a finger is left alone, so no second drag starts on it.
    if (fuel->pistol_enable && nozzle.mt_enable && !nozzle.following()) {
      game.drag(nozzle.pos, fuel->tank_point);
    } else if (fuel->pump_enable && fuel->pump->resting()) {
      game.tap(PlainFuelling::pump_point);
    }
    game.wait(5);
  }
}

}  // namespace wf::players

namespace wf::players {

void railway_colour_fuel(Driver& game) {
  using namespace fuelling;
  const Ref<ColourFuelling> fuel = game.await<ColourFuelling>();
  while (fuel && !fuel->completed) {
    for (const auto& nozzle : fuel->pistols) {
      if (nozzle->my_color == fuel->true_color && nozzle->mt_enable && !nozzle->busy && !nozzle->following()) {
        game.drag(nozzle->pos, nozzle->end_pos);
      }
    }
    // The pump is tested in every round, whether or not a nozzle was dragged.
    if (fuel->pump && fuel->pump->pump_available) game.tap(ColourPump::my_xy);
    game.wait(5);
  }
}

}  // namespace wf::players
