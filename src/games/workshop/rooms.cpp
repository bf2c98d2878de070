/*
 * Ties the repair and welding games to their rooms, each by the controller that add_game_room is
 * given.
 */
#include "games/workshop/rooms.hpp"

#include "games/common/game_room.hpp"
#include "games/workshop/repair/controller.hpp"
#include "games/workshop/welding/controller.hpp"

namespace wf {

void add_workshop_rooms(World& world) {
  add_game_room<workshop::obj_g5_control>(world, rm_g5_repair);
  add_game_room<welding::WeldingController>(world, rm_game_welding);
}

}  // namespace wf
