#pragma once

#include "core/vehicles/catalogue.hpp"
#include "games/fuelling/fuel_colours.hpp"

/// What each of the town's vehicles runs on, and where it goes in, as the vehicle's rig says.
namespace wf::fuelling {

/// Black, which no nozzle has, for a vehicle that names no fuel.
Colour fuel_for(World& world, VehicleType type);
/// From the origin of the vehicle's contour; its drawing leaves room for the cap there.
Vec2 get_fuel_pos(World& world, VehicleType type);

}  // namespace wf::fuelling
