#include "games/puzzles/rooms.hpp"

#include "games/puzzles/town/controller.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf {

void add_puzzles_rooms(World& world) {
  world.add_room({.id = rm_puzzle, .enter = [](World& entered) {
                    entered.create<puzzles::obj_puzle_controll>();
                    add_pause_button(entered);
                  }});
}

}  // namespace wf
