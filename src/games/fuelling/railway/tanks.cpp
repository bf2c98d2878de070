/*
 * Answers questions about a railway vehicle's tank and fuel from one source, its row in the
 * RailwayVehicles catalogue. The public functions look the row up on each call and keep nothing
 * themselves. A vehicle without a row gets a fallback (no_tank, false or an empty optional), so
 * callers need no check of their own before asking.
 */
#include "games/fuelling/railway/tanks.hpp"

#include "core/helpers/log.hpp"
#include "core/vehicles/catalogue.hpp"
#include "engine/world/world.hpp"
#include "games/fuelling/fuel_colours.hpp"

namespace wf::fuelling {
namespace {

constexpr std::string_view cap_marker = "tank_cap";

/// Its row in the railway's catalogue, damaged or not: a question about its tank never ends a game.
const VehicleEntry* listed(World& world, std::string_view vehicle) {
  return world.state<RailwayVehicles>().find(vehicle);
}

std::optional<Vec2> tank_of(World& world, std::string_view vehicle) {
  const VehicleEntry* entry = listed(world, vehicle);
  if (!entry) return std::nullopt;
  const auto cap = entry->markers.find(cap_marker);
  // The marker is an offset from the point where the skeleton is drawn: a cap at (-100, 40) gives
  // (512 - 100, 288 + 40), which is (412, 328).
  return cap == entry->markers.end() ? std::nullopt : std::optional(no_tank + cap->second);
}

}  // namespace

Vec2 get_bak_position(World& world, std::string_view vehicle) {
  if (const auto tank = tank_of(world, vehicle)) return *tank;
  dlog(world, "get_bak_position(): no tank for ", vehicle);
  return no_tank;
}

bool has_bak_position(World& world, std::string_view vehicle) { return tank_of(world, vehicle).has_value(); }

bool get_obrezanie_pistolet(World& world, std::string_view vehicle) {
  const VehicleEntry* entry = listed(world, vehicle);
  return entry && entry->text("fuel.nozzle") == "cut";
}

std::optional<Colour> railway_fuel_colour(World& world, std::string_view vehicle) {
  const VehicleEntry* entry = listed(world, vehicle);
  const auto name = entry ? entry->text("fuel.colour") : std::nullopt;
  return name ? fuel_named(*name) : std::nullopt;
}

}  // namespace wf::fuelling
