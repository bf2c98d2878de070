/*
 * Looks up where a vehicle's rust, polish and paint pictures lie and which paint each spot takes,
 * from its repair list.
 */
#include "games/workshop/repair/spots/places.hpp"

#include <algorithm>

namespace wf::workshop {
namespace {

SpotOffsets offsets_of(World& world, VehicleType type, Vec2 RustSpot::*picture) {
  SpotOffsets offsets{};
  const auto& spots = town_vehicle(world, type).repair;
  // Stops at the shorter of the two, so with 3 listed spots the places 3 and 4 stay zero.
  for (std::size_t spot = 0; spot < offsets.size() && spot < spots.size(); ++spot) offsets[spot] = spots[spot].*picture;
  return offsets;
}

}  // namespace

SpotOffsets get_tran_damaged(World& world, VehicleType type) { return offsets_of(world, type, &RustSpot::rust); }
SpotOffsets get_tran_stripped(World& world, VehicleType type) { return offsets_of(world, type, &RustSpot::polish); }
SpotOffsets get_tran_painted(World& world, VehicleType type) { return offsets_of(world, type, &RustSpot::fresh); }

Colour get_tran_paint(World& world, VehicleType type, int spot) {
  const auto& spots = town_vehicle(world, type).repair;
  // A number outside the list, negative included, gives white instead of reading past it.
  return spot >= 0 && spot < std::ssize(spots) ? spots[static_cast<std::size_t>(spot)].paint : colours::white;
}

}  // namespace wf::workshop
