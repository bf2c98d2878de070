#pragma once

#include <optional>
#include <string_view>

#include "engine/math/geometry.hpp"
#include "games/fuelling/fuel_colours.hpp"

/// Where each island boat is fuelled, with what, and how many presses on the pedal fill it.
namespace wf::fuelling {

struct IslandTank {
  Vec2 tank;
  Colour colour;
  int presses = 3;
};

/// By the boat's short name, "g13". A boat outside the table takes its tank in the middle of the scene, blue and three
/// presses.
IslandTank island_get_bak_position(std::string_view boat);

/// The colours of the top, middle and bottom nozzle that the boat of that fuel is offered in that variant, 0 or 1;
/// none for any other variant. A colour that is no fuel gets red, dark green and red.
std::optional<NozzleOrder> island_get_fuel_color_nabor(Colour true_colour, int variant);

}  // namespace wf::fuelling
