#pragma once

#include <string>
#include <string_view>

#include "core/vehicles/catalogue.hpp"

/// The island's boats, listed in "vehicles/boats.json" by the names of their drawings' folders. The games find a boat's
/// pictures, sounds and puzzle under its key, "g" and its number, as the baker files them; and what its rig tells them
/// under "island" in its facts: its tank, and the few boats that stand or bend otherwise in the docks.
namespace wf {

/// `world.state<IslandBoats>()`. A boat that only ever stands behind another in the puzzle of two has no puzzle of its
/// own, and its manifest is that of the puzzle of two.
struct IslandBoats : VehicleCatalogue {
  explicit IslandBoats(World& world);
};

/// The key of a boat's name: "g" and the digits of the name.
std::string boat_key(std::string_view name);

/// The boat of that name; null for a name that is not in the list.
const VehicleEntry* island_boat(World& world, std::string_view name);
/// The boat of that key; null for a key that no boat of the list has.
const VehicleEntry* island_boat_of_key(World& world, std::string_view key);

}  // namespace wf
