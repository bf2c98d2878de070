#pragma once

#include <array>

#include "core/vehicles/catalogue.hpp"
#include "engine/math/geometry.hpp"

namespace wf::workshop {

/// How many places on each vehicle can rust.
inline constexpr int repair_parts = 5;

/// One place for each spot, from the vehicle's origin. All zero for a number that is no vehicle.
using SpotOffsets = std::array<Vec2, repair_parts>;

// Where the pictures of the rust, the bare metal and the fresh paint are centred. The vehicles' rigs cut the pictures
// at these same places.
SpotOffsets get_tran_damaged(VehicleType type);
SpotOffsets get_tran_stripped(VehicleType type);
SpotOffsets get_tran_painted(VehicleType type);

}  // namespace wf::workshop
