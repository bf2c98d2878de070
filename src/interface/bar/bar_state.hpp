#pragma once

#include <optional>

/// All that a town game needs to know of the vehicle bar.
namespace wf {

class World;

/// What a bar remembers across a restart of its room.
struct BarState {
  bool is_open = false;
  std::optional<double> element_start_pos;  ///< x of the first vehicle; none for the first visible slot
};

/// Run-wide, one for each town game.
struct BarStates {
  BarState puzzle_bar_state;
  BarState fuel_bar_state;
  BarState wash_bar_state;
  BarState repair_bar_state;
};

/// For a game's `on_room_end`: `reset_bar_state(world(), &BarStates::wash_bar_state)`. Nothing while the room is kept.
void reset_bar_state(World& world, BarState BarStates::*game);
/// For a game's finish: closes the room's bar, if it has one, and blocks its handle.
void close_and_block_bar(World& world);

}  // namespace wf
