#pragma once

#include <string>
#include <string_view>

#include "core/vehicles/catalogue.hpp"

/// The island's boats, listed in "vehicles/boats.json" by the names of their drawings' folders ("g7_tug"). The
/// games find a boat's pictures, sounds and puzzle under its key, "g" and its number ("g7"), as the baker files them.
namespace wf {

/// `world.state<IslandBoats>()`. A boat that only ever stands behind another in the puzzle of two has no puzzle of its
/// own, and its manifest is that of the puzzle of two.
struct IslandBoats : VehicleCatalogue {
  explicit IslandBoats(World& world);
};

/// "g7" for "g7_tug": "g" and the digits of the name.
std::string boat_key(std::string_view name);

/// The boat of that name; null for a name that is not in the list.
const VehicleEntry* island_boat(World& world, std::string_view name);

}  // namespace wf
