#pragma once

#include <functional>
#include <string>

#include "core/rooms/room_ids.hpp"

namespace wf::hub {

/// What the town asks of the island campaign, which fills this in. No boat sails until it has.
struct IslandLink {
  /// The short name of the current stage's boat, such as "g10".
  std::function<std::string(World&)> boat;
  /// The single or the double puzzle, whichever the current stage has.
  std::function<RoomId(World&)> puzzle_room = [](World&) { return island_rm_gm_puzzle; };

  // For the developer's keys.
  std::function<void(World&)> start_puzzle;
  /// Moves the campaign one stage on (1) or back (-1), going round at its ends.
  std::function<void(World&, int)> step_stage;
};

}  // namespace wf::hub
