/*
 * Adds one room to the world, whose enter callback puts in a pause button and then a race
 * controller.
 */
#include "games/police/rooms.hpp"

#include "games/police/controller.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf {

void add_police_rooms(World& world) {
  world.add_room({.id = rm_race, .enter = [](World& entered) {
                    add_pause_button(entered);
                    entered.create<police::RaceController>();
                  }});
}

}  // namespace wf
