#include "games/workshop/rooms.hpp"

#include "campaigns/railway/neighbours.hpp"
#include "games/common/game_room.hpp"
#include "games/workshop/repair/controller.hpp"
#include "games/workshop/welding/controller.hpp"

namespace wf {

void add_workshop_rooms(World& world) {
  add_game_room<workshop::obj_g5_control>(world, rm_g5_repair);
  add_game_room<welding::WeldingController>(world, rm_game_welding);
  world.state<RailwayNeighbours>().has_welding_row = [](World& asking, std::string_view vehicle) {
    return asking.state<welding::WeldingTables>().paint(vehicle).has_value();
  };
}

}  // namespace wf
