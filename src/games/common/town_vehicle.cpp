/*
 * Stages a town game's vehicle from the town's catalogue entry, and ends such a game: coins first,
 * then the main menu.
 */
#include "games/common/town_vehicle.hpp"

#include "core/progress/town.hpp"

namespace wf {

VehicleStage TownVehicle::staging() const {
  const VehicleEntry& entry = town_vehicle(world(), transport);
  return {.vehicle = &entry, .engine_sound = entry.name + "_engine_start"};
}

void finish_town_game(World& world) {
  add_coins_after_game(world);
  room_goto_ext_i(world, rm_main_menu);
}

}  // namespace wf
