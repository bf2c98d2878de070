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
/// Leaves for a room of the railway's chain at that building and stage, within the railway event, as the railway's
/// router would. The caller has made sure that the stage exists.
void enter_railway(World& world, RoomId room, int building, int stage);
/// Leaves for a room of the island's chain at that island and stage, within the island event, with the settings
/// that the island's router hands it. The caller has made sure that the stage exists and plays in that room.
void enter_island(World& world, RoomId room, int island, int stage);
/// Where the campaign's chain goes once the game of this room is won: the railway's or the island's router, and the
/// town when the island's next game is not in this build; none outside the chains.
std::optional<RoomId> railway_next(World& world);

}  // namespace wf::backstage
