#include "games/workshop/rooms.hpp"

#include "games/common/game_room.hpp"
#include "games/workshop/repair/controller.hpp"

namespace wf {

void add_workshop_rooms(World& world) { add_game_room<workshop::obj_g5_control>(world, rm_g5_repair); }

}  // namespace wf
