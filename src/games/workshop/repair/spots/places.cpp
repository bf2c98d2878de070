#include "games/workshop/repair/spots/places.hpp"

namespace wf::workshop {
namespace {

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

}  // namespace

SpotPlace spot_place(VehicleType type, int part) {
  return type >= 0 && type < vehicles::count ? places[type][part] : SpotPlace{};
}

}  // namespace wf::workshop
