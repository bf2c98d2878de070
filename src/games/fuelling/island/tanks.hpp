#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/geometry.hpp"
#include "games/fuelling/fuel_colours.hpp"

namespace wf {
class World;
}

/// Where each island boat takes its fuel, which fuel, and how many pushes of the handle fill it, as its rig tells;
/// and the three nozzles that the island's pump offers for each fuel.
namespace wf::fuelling {

struct BoatTank {
  Vec2 tank{512, 288};  ///< in the fuelling room, with the boat at its place there
  Colour colour = color_darkblue;
  int presses = 3;

  bool operator==(const BoatTank&) const = default;
};

/// The boat's tank, by its key, from its rig's facts; a boat without one is fuelled at (512, 288), blue, in three
/// pushes.
BoatTank island_get_bak_position(World& world, std::string_view boat);

/// How much further a hose bends at the boat's tank: its first bend and its second.
struct HoseAtTank {
  Vec2 first;
  Vec2 second;
};
/// That of the middle nozzle.
HoseAtTank island_middle_hose(World& world, std::string_view boat);
/// That of every nozzle, for a boat whose cab would otherwise lie under the hose.
HoseAtTank island_hose(World& world, std::string_view boat);

/// A rig's text with the boat's tank given anew, or why it cannot take it.
struct TankRig {
  std::string text;
  std::string error;
};
/// Puts the tank into the rig's facts, in place of the one it has, or as its first; all else, comments included, stays
/// as it was.
TankRig rig_with_tank(std::string_view rig, const BoatTank& tank);
/// Writes the tank into the boat's rig among the project's sources, and uses it from now on. Says what was written, or
/// why nothing was.
std::string save_boat_tank(World& world, std::string_view boat, const BoatTank& row);

/// The colours of the top, middle and bottom nozzle for a boat of that fuel, in variant 0 or 1; none for another
/// variant.
std::optional<NozzleOrder> island_get_fuel_color_nabor(Colour fuel, int variant);

}  // namespace wf::fuelling
