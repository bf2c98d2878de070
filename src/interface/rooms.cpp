#include "interface/rooms.hpp"

#include "interface/language/language_room.hpp"

namespace wf {

void add_interface_rooms(World& world) {
  world.add_room({.id = rm_pause, .enter = [](World&) {}});  // the pause brings its own screen
  world.add_room({.id = rm_langSel, .enter = enter_language_room});
}

}  // namespace wf
