#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/progress/railway_stages.hpp"
#include "core/vehicles/boats.hpp"
#include "core/vehicles/catalogue.hpp"
#include "engine/world/world.hpp"

/// Picks the vehicle that a case needs by what its rig says of it, or the stage that plays such a vehicle, so that a
/// test asks for the kind of vehicle that makes its case and keeps working when the stock changes.
namespace wf {

/// The first vehicle of the list that fits; empty when none does.
template <class Fits>
std::string first_vehicle(const VehicleCatalogue& catalogue, const Fits& fits) {
  const auto& entries = catalogue.entries();
  const auto found = std::ranges::find_if(entries, [&](const VehicleEntry& entry) { return fits(entry); });
  return found == entries.end() ? std::string() : found->name;
}

template <class Fits>
std::string first_railway_vehicle(World& world, const Fits& fits) {
  return first_vehicle(world.state<RailwayVehicles>(), fits);
}

template <class Fits>
std::string first_boat(World& world, const Fits& fits) {
  return first_vehicle(world.state<IslandBoats>(), fits);
}

/// Whether the rig gives the fact, of whatever kind.
inline bool has_fact(const VehicleEntry& entry, std::string_view fact) { return entry.facts.contains(fact); }

/// The first stage, in the campaign's order, whose vehicle as that room sees it fits.
template <class Fits>
std::optional<std::pair<int, int>> first_stage_playing(const RailwayStages& stages, RoomId room, const Fits& fits) {
  for (const RailwayBuilding& building : stages.buildings()) {
    for (int stage = 0; stage < std::ssize(building.stages); ++stage) {
      if (fits(stages.vehicle(building.number, stage, room))) return std::pair(building.number, stage);
    }
  }
  return std::nullopt;
}

}  // namespace wf
