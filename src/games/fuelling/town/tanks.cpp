/*
 * Looks up a vehicle's fuel colour and filler point, falling back to black and to the contour's
 * origin.
 */
#include "games/fuelling/town/tanks.hpp"

namespace wf::fuelling {

Colour fuel_for(World& world, VehicleType type) {
  return fuel_named(town_vehicle(world, type).text("fuel.colour").value_or("")).value_or(colours::black);
}

Vec2 get_fuel_pos(World& world, VehicleType type) {
  return town_vehicle(world, type).point("fuel.cap").value_or(Vec2{});
}

}  // namespace wf::fuelling
