#include "games/wash/rooms.hpp"

#include "games/wash/town/controller.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf {

void add_wash_rooms(World& world) {
  world.add_room({.id = rm_wash, .enter = [](World& entered) {
                    entered.create<wash::obj_wash_controll>();
                    add_pause_button(entered);
                  }});
}

}  // namespace wf
