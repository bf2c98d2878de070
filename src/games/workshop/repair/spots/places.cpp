#include "games/workshop/repair/spots/places.hpp"

#include <algorithm>
#include <functional>

namespace wf::workshop {
namespace {

struct SpotPlace {
  Vec2 rust;
  Vec2 polish = rust;
  Vec2 fresh = polish;
};

// clang-format off
constexpr SpotPlace places[vehicles::count][repair_parts] = {
    // The dumper.
    {{{-224, -31}, {-222, -31}}, {{-125, 4}}, {{-19, -76}, {-21, -76}}, {{93, -40}, {95, -40}}, {{225, 17}, {221, 17}}},
    // The flatbed truck.
    {{{-295, 37}}, {{-138, 38}}, {{45, 38}}, {{219, 11}, {219, 11}, {204, 11}}, {{302, 78}}},
    // The aerial platform.
    {{{-217, 13}}, {{-132, 17}}, {{-24, 13}}, {{95, 43}, {98, 42}}, {{228, 12}}},
    // The concrete pump.
    {{{-106, -118}}, {{-147, 30}}, {{17, 25}}, {{137, 18}}, {{239, 16}}},
    // The roof crane.
    {{{-262, 19}}, {{29, -159}}, {{-63, 20}}, {{172, -38}}, {{237, 49}}},
    // The mini lift.
    {{{-74, -39}}, {{-169, 29}}, {{65, -33}}, {{-206, 88}}, {{-68, 97}}},
};
// clang-format on

SpotOffsets offsets_of(VehicleType type, Vec2 SpotPlace::*picture) {
  SpotOffsets offsets{};
  if (vehicles::known(type)) std::ranges::transform(places[type], offsets.begin(), std::mem_fn(picture));
  return offsets;
}

}  // namespace

SpotOffsets get_tran_damaged(VehicleType type) { return offsets_of(type, &SpotPlace::rust); }
SpotOffsets get_tran_stripped(VehicleType type) { return offsets_of(type, &SpotPlace::polish); }
SpotOffsets get_tran_painted(VehicleType type) { return offsets_of(type, &SpotPlace::fresh); }

}  // namespace wf::workshop
