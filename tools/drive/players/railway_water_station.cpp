#include <algorithm>

#include "drive/players/players.hpp"
#include "games/water_station/station.hpp"

namespace wf::players {

void play_water_station(Driver& game) {
  using namespace water_station;
  const Ref<WaterStation> station = game.await<WaterStation>();
  // A press on the pedal whenever the tower rests after a step, until the tank is full.
  while (station && !station->end_minigame) {
    const auto parts = station->parts();
    if (std::ranges::all_of(parts, [](const auto& part) { return part && part->resting(); })) {
      game.tap(WaterStation::pedal_place);
    }
    game.wait(5);
  }
}

}  // namespace wf::players
