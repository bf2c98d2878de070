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
};

/// The rooms that the driver can win.
std::vector<RoomId> game_rooms(World& world);
/// Every game, the town from near and far, and the rooms for grown-ups.
std::vector<Scene> all_scenes(World& world);

/// Starts in town as a child who has had every lesson and opened every area.
void start_in_open_town(Driver& game);

}  // namespace wf::bench
