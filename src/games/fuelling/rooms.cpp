#include "games/fuelling/rooms.hpp"

#include "games/fuelling/town/controller.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf {

void add_fuelling_rooms(World& world) {
  world.add_room({.id = rm_g3_fueling, .enter = [](World& entered) {
                    entered.create<fuelling::obj_g3_control>();
                    add_pause_button(entered);
                  }});
}

}  // namespace wf
