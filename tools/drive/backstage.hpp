#pragma once

#include <optional>

#include "engine/world/world.hpp"

/// All that the driver itself knows of the game's insides.
namespace wf::backstage {

/// Whether a playable room shows, with no change, transition or gate under way.
bool settled(World& world);
/// Whether the dialog that offers to leave the game is open.
bool asks_to_quit(World& world);
/// Leaves for the room as the hub does.
void enter(World& world, RoomId room, std::optional<int> vehicle);

}  // namespace wf::backstage
