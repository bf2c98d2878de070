#include "games/workshop/rooms.hpp"

#include "games/workshop/repair/controller.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf {

void add_workshop_rooms(World& world) {
  world.add_room({.id = rm_g5_repair, .enter = [](World& entered) {
                    entered.create<workshop::obj_g5_control>();
                    add_pause_button(entered);
                  }});
}

}  // namespace wf
