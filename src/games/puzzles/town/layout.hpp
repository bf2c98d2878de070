#pragma once

#include <vector>

#include "core/vehicles/catalogue.hpp"
#include "games/puzzles/layout_row.hpp"

/// How each of the town's vehicles comes apart, as its rig cuts it.
namespace wf::puzzles {

/// One row for each part. Picture numbers run against the rows: the last row is "part_0.png".
std::vector<LayoutRow> get_puzzle_pack(World& world, VehicleType type);

/// Where the vehicle stands on the raised lift.
Vec2 get_transport_position(World& world, VehicleType type);

}  // namespace wf::puzzles
