/*
 * Registers the station's controller for its room and hands the railway's tables two callbacks
 * that answer from the station's own functions.
 */
#include "games/station/rooms.hpp"

#include "campaigns/railway/neighbours.hpp"
#include "games/common/game_room.hpp"
#include "games/station/controller.hpp"
#include "games/station/sound_table.hpp"

namespace wf {

void add_station_rooms(World& world) {
  add_game_room<station::ClipControllerPicker>(world, rm_gm_building);
  auto& tables = world.state<RailwayNeighbours>();
  // A stage without an opening line gives an empty string here.
  tables.build_start_voice = [](World& asking) { return station::get_name_voice_buildstart(asking).value_or(""); };
  tables.station_sound = [](World& asking, int phase, int building, int stage) {
    return station::station_sound_path(asking, phase, building, stage);
  };
}

}  // namespace wf
