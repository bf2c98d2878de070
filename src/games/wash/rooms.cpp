#include "games/wash/rooms.hpp"

#include "games/common/game_room.hpp"
#include "games/wash/town/controller.hpp"

namespace wf {

void add_wash_rooms(World& world) { add_game_room<wash::obj_wash_controll>(world, rm_wash); }

}  // namespace wf
