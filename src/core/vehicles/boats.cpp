/*
 * Works out where each listed boat's manifest lies from the digits of its name, and looks boats up
 * by name or by that key. The catalogue calls the constructor's function once for each name while
 * it loads, so all later lookups search entries in memory.
 */
#include "core/vehicles/boats.hpp"

#include <cctype>

#include "engine/world/world.hpp"
#include "platform/platform.hpp"

namespace wf {
namespace {

constexpr std::string_view boats_list = "vehicles/boats.json";
constexpr std::string_view puzzles_folder = "island_game/boats/puzzle/";

}  // namespace

IslandBoats::IslandBoats(World& world)
    : VehicleCatalogue(world.platform(), boats_list, [&assets = world.platform().assets](std::string_view name) {
        const std::string own = std::string(puzzles_folder) + boat_key(name);
        const std::string single = own + "/vehicle.json";
        const std::string behind = own + "_double/vehicle.json";
        // With neither file there, the single path is returned, so the journal names that one.
        return assets.exists(single) || !assets.exists(behind) ? single : behind;
      }) {}

std::string boat_key(std::string_view name) {
  std::string key = "g";
  for (const char c : name) {
    // Digits count wherever they stand: "g12_tug_3" gives "g123".
    if (std::isdigit(static_cast<unsigned char>(c))) key += c;
  }
  return key;
}

const VehicleEntry* island_boat(World& world, std::string_view name) { return world.state<IslandBoats>().find(name); }

const VehicleEntry* island_boat_of_key(World& world, std::string_view key) {
  for (const VehicleEntry& boat : world.state<IslandBoats>().entries()) {
    if (boat_key(boat.name) == key) return &boat;
  }
  return nullptr;
}

}  // namespace wf
