#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/geometry.hpp"
#include "games/fuelling/fuel_colours.hpp"

namespace wf {
class World;
}

/// Where each island boat takes its fuel, which fuel, and how many pushes of the handle fill it; and the three
/// nozzles that the island's pump offers for each fuel.
namespace wf::fuelling {

struct BoatTank {
  Vec2 tank{512, 288};  ///< in the fuelling room, with the boat at its place there
  Colour colour = color_darkblue;
  int presses = 3;

  bool operator==(const BoatTank&) const = default;
};

using BoatTanks = std::map<std::string, BoatTank, std::less<>>;

inline constexpr std::string_view boat_tanks_file = "island_game/boat_tanks.json";
inline constexpr std::string_view boat_tanks_source = "content/data/island_game/boat_tanks.json";

/// Throws std::runtime_error, saying what is wrong, for a table that cannot be read.
BoatTanks read_boat_tanks(std::string_view json_text);
std::string write_boat_tanks(const BoatTanks& tanks);

/// The boat's row, by its short name ("g13"); a boat without one is fuelled at (512, 288), blue, in three pushes.
BoatTank island_get_bak_position(World& world, std::string_view boat);

/// The table with that boat's row put in, or replaced; none when the table cannot be read, which then stays as it was.
std::optional<std::string> rewrite_boat_tank(std::string_view table, std::string_view boat, const BoatTank& row);
/// Writes the boat's row into the project's own table, whole, and uses it from now on. Says what was written, or why
/// nothing was.
std::string save_boat_tank(World& world, std::string_view boat, const BoatTank& row);

/// The colours of the top, middle and bottom nozzle for a boat of that fuel, in variant 0 or 1; none for another
/// variant.
std::optional<NozzleOrder> island_get_fuel_color_nabor(Colour fuel, int variant);

}  // namespace wf::fuelling
