#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/world/room.hpp"

/// The railway's buildings, 0 to 7 and 16, and the vehicle of each of their stages, which count from 0.
namespace wf {

class World;

inline constexpr std::array railway_buildings{0, 1, 2, 3, 4, 5, 6, 7, 16};

/// 0 for a number that is no building.
int get_cnt_stages(int building);
/// "g16_locomotive", or for a final train "all_locomotive..."; empty outside the table. One stage's vehicle depends on
/// the room that asks.
std::string_view get_lvl_transp(World& world, int building, int stage);
/// The same, as the game of that room sees it.
std::string_view get_lvl_transp(int building, int stage, RoomId room);
/// The vehicle of the record's building and stage.
std::string_view get_lvl_transp(World& world);
/// 16 for "g16_locomotive"; none for a final train.
std::optional<int> get_transp_id(std::string_view vehicle);

/// Whether the record stands at that building and stage.
bool ckstage(World& world, int building, int stage);
/// Whether the train driver's game comes before the record's stage.
bool is_driver_stage(World& world);
bool is_driver_stage(int building, int stage);
/// Whether the game of this room demonstrates itself while its first-run flag is set.
bool lt_access(World& world);

}  // namespace wf
