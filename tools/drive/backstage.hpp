#pragma once

#include <optional>

#include "engine/world/world.hpp"

/// All that the driver itself knows of the game's insides.
namespace wf::backstage {

/// Whether a playable room shows, with no change, transition or gate under way.
bool settled(World& world);
/// Whether the dialog that offers to leave the game is open.
bool asks_to_quit(World& world);
/// The police race's next level, as if it had been won up to there; 0 is its tutorial, which a fresh install starts
/// with.
void set_race_level(World& world, int level);
/// Leaves for the room as the hub does.
void enter(World& world, RoomId room, std::optional<int> vehicle);

}  // namespace wf::backstage
