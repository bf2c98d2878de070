#pragma once

#include <string_view>

#include "engine/math/geometry.hpp"

namespace wf {
class World;
}

/// Where the railway's fuelling games find each vehicle's tank.
namespace wf::fuelling {

/// What `get_bak_position` gives for a vehicle that has no tank: the middle of the scene.
inline constexpr Vec2 no_tank{512, 288};

/// The tank of the vehicle's skeleton drawn at (512, 288); `no_tank`, and a debug line, for one outside the table.
Vec2 get_bak_position(World& world, std::string_view vehicle);
/// Whether the vehicle has a tank to fill.
bool has_bak_position(std::string_view vehicle);
/// Whether the nozzle in its tank is hidden below the opening.
bool get_obrezanie_pistolet(std::string_view vehicle);

}  // namespace wf::fuelling
