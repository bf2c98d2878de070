#include "drive/players/players.hpp"
#include "games/fuelling/railway/colour.hpp"
#include "games/fuelling/railway/plain.hpp"

namespace wf::players {

void railway_fuel(Driver& game) {
  using namespace fuelling;
  const Ref<obj_gfuel_controll> fuel = game.await<obj_gfuel_controll>();
  while (fuel && !fuel->finish_game) {
    const obj_gfuel_pistol& nozzle = *fuel->pistolet;
    if (fuel->pistol_enable && nozzle.mt_enable && !nozzle.following()) {
      game.drag(nozzle.pos, fuel->krishka_location);
    } else if (fuel->pump_enable && fuel->pump->resting()) {
      game.tap(obj_gfuel_controll::pump_point);
    }
    game.wait(5);
  }
}

}  // namespace wf::players

namespace wf::players {

void railway_colour_fuel(Driver& game) {
  using namespace fuelling;
  const Ref<obj_color_fuel_controller> fuel = game.await<obj_color_fuel_controller>();
  while (fuel && !fuel->completed) {
    for (const auto& nozzle : fuel->pistols) {
      if (nozzle->my_color == fuel->true_color && nozzle->mt_enable && !nozzle->busy && !nozzle->following()) {
        game.drag(nozzle->pos, nozzle->end_pos);
      }
    }
    if (fuel->pump && fuel->pump->pump_available) game.tap(obj_color_fuel_pump::my_xy);
    game.wait(5);
  }
}

}  // namespace wf::players
