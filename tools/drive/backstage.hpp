#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "engine/world/world.hpp"

/// All that the driver itself knows of the game's insides.
namespace wf::backstage {

/// Whether a playable room shows, with no change, transition or gate under way.
bool settled(World& world);
/// Whether the dialog that offers to leave the game is open.
bool asks_to_quit(World& world);
/// Leaves for the room as the hub does.
void enter(World& world, RoomId room, std::optional<int> vehicle);

/// What the bytes of a save file hold; a text, when they are no kind of JSON.
nlohmann::json read_save(std::string_view bytes);
WriteResult write_save(WritableFolder& saves, std::string_view file, const nlohmann::json& content);

}  // namespace wf::backstage
