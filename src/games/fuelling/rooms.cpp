#include "games/fuelling/rooms.hpp"

#include "games/common/game_room.hpp"
#include "games/fuelling/town/controller.hpp"

namespace wf {

void add_fuelling_rooms(World& world) { add_game_room<fuelling::obj_g3_control>(world, rm_g3_fueling); }

}  // namespace wf
