#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/colour.hpp"
#include "engine/math/geometry.hpp"

namespace wf {
class World;
}

/// Where the railway's fuelling games find each vehicle's tank, and what fuel it takes: the vehicle's drawing marks
/// its filler cap with the bone `tank_cap`, and its rig names its fuel in `"games": {"fuel": {...}}`.
namespace wf::fuelling {

/// What `get_bak_position` gives for a vehicle that has no tank: the middle of the scene.
inline constexpr Vec2 no_tank{512, 288};

/// The tank of the vehicle's skeleton drawn at (512, 288); `no_tank`, and a debug line, for one without a cap.
Vec2 get_bak_position(World& world, std::string_view vehicle);
/// Whether the vehicle has a tank to fill.
bool has_bak_position(World& world, std::string_view vehicle);
/// Whether the nozzle in its tank is hidden below the opening: `"nozzle": "cut"`.
bool get_obrezanie_pistolet(World& world, std::string_view vehicle);
/// The colour of its fuel, `"colour": "pink"`; none for a vehicle that is fuelled without colours.
std::optional<Colour> railway_fuel_colour(World& world, std::string_view vehicle);

}  // namespace wf::fuelling
