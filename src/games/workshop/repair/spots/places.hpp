#pragma once

#include <array>

#include "core/vehicles/catalogue.hpp"
#include "engine/math/geometry.hpp"

namespace wf::workshop {

/// How many places on each vehicle can rust.
inline constexpr int repair_parts = 5;

/// One place for each spot, from the vehicle's origin. All zero for a number that is no vehicle.
using SpotOffsets = std::array<Vec2, repair_parts>;

// Where the pictures of the rust, the bare metal and the fresh paint are centred, as the vehicle's rig cuts them.
SpotOffsets get_tran_damaged(World& world, VehicleType type);
SpotOffsets get_tran_stripped(World& world, VehicleType type);
SpotOffsets get_tran_painted(World& world, VehicleType type);

/// The paint of a spot, as it shows in the cup and in the mist; white for a spot that the rig leaves unpainted.
Colour get_tran_paint(World& world, VehicleType type, int spot);

}  // namespace wf::workshop
