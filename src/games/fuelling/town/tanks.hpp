#pragma once

#include <array>

#include "core/vehicles/catalogue.hpp"
#include "games/fuelling/fuel_colours.hpp"

namespace wf::fuelling {

/// What one of the town's vehicles runs on, and where it goes in.
struct Tank {
  Colour fuel;
  Vec2 cap;  ///< from the origin of the vehicle's contour; its drawing leaves room for the cap there
};

inline constexpr std::array<Tank, vehicles::count> town_tanks{{
    {color_pink, {-7, 97}},      // dumper
    {color_yellow, {31, 89}},    // flatbed truck
    {color_purple, {-38, 59}},   // aerial platform
    {color_darkblue, {65, 65}},  // concrete pump
    {color_red, {1, 89}},        // roof crane
    {color_pink, {-198, 45}},    // mini lift
}};

/// Black, which no nozzle has, for a number that is no vehicle.
constexpr Colour fuel_for(VehicleType type) {
  return vehicles::known(type) ? town_tanks.at(type).fuel : colours::black;
}
constexpr Vec2 get_fuel_pos(VehicleType type) { return town_tanks.at(type).cap; }

}  // namespace wf::fuelling
