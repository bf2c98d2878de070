#pragma once

#include "core/vehicles/catalogue.hpp"

namespace wf::workshop {

/// How many places on each vehicle can rust.
inline constexpr int repair_parts = 5;

/// Where the three pictures of a spot are centred, from the vehicle's origin.
struct SpotPlace {
  Vec2 rust;
  Vec2 polish = rust;
  Vec2 fresh = polish;
};

/// The vehicles' rigs cut the pictures at these same places. All zero for a number that is no vehicle.
SpotPlace spot_place(VehicleType type, int part);

}  // namespace wf::workshop
