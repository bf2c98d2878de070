#pragma once

#include "engine/world/world.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf {

/// A game's room: its controller, made on entry, and the pause button over it.
template <class Controller>
void add_game_room(World& world, RoomId id) {
  world.add_room({.id = id, .enter = [](World& entered) {
                    entered.create<Controller>();
                    add_pause_button(entered);
                  }});
}

}  // namespace wf
