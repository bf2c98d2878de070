#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/vehicles/catalogue.hpp"
#include "games/puzzles/layout_row.hpp"

/// How each railway vehicle comes apart, as its drawing cuts it, and where its pictures lie.
namespace wf::railway_puzzle {

/// The vehicle of that name. For one that the rolling stock has not got, an entry that names the files where its
/// art would be, which then show as missing.
const VehicleEntry& railway_vehicle_entry(World& world, std::string_view machine);

/// One row for each part, in the order of the vehicle's table. Offsets count from the middle of its contour.
std::vector<puzzles::LayoutRow> get_puzzle_pack_trains(World& world, std::string_view machine);

/// The picture of a part of that kind, in the bar and once it is in; and its outline on the contour.
std::string piece_picture(const VehicleEntry& vehicle, int ind);
std::string slot_picture(const VehicleEntry& vehicle, int ind);

}  // namespace wf::railway_puzzle
