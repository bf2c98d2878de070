#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "drive/driver.hpp"

namespace wf::bench {

/// One row of the table: a room, and what the child does there.
struct Scene {
  std::string_view name;
  RoomId room;
  std::function<void(Driver&)> enter;
  std::function<void(Driver&)> play;
  /// What leads to where the scene starts, untimed: the pause room's game is entered before the pause is.
  std::function<void(Driver&)> lead_in = [](Driver&) {};
  /// Why the scene cannot be played, if it cannot.
  std::string_view unplayable;
};

/// The rooms that the driver can win.
std::vector<RoomId> game_rooms(World& world);
/// Whether the room can be entered: a railway game only if some stage's chain plays it.
bool can_enter(World& world, RoomId room);
/// Enters a room as the town would, or a railway game after the puzzle at the first stage whose chain plays it, with
/// that stage's vehicle.
void enter(Driver& game, RoomId room);
/// Every game, the town from near and far, and the rooms for grown-ups.
std::vector<Scene> all_scenes(World& world);

/// Starts in town as a child who has had every lesson and opened every area.
void start_in_open_town(Driver& game);

}  // namespace wf::bench
