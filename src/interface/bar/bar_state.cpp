/*
 * Clears one game's remembered bar state unless the room is kept, and closes and blocks bars on
 * request.
 */
#include "interface/bar/bar_state.hpp"

#include "interface/bar/bar.hpp"

namespace wf {

void reset_bar_state(World& world, BarState BarStates::*game) {
  if (!world.room_kept) world.state<BarStates>().*game = {};
}

void close_and_block_bar(World& world) {
  for (obj_bar& bar : world.all<obj_bar>()) {
    bar.bar_close();
    bar.block = true;
  }
}

}  // namespace wf
