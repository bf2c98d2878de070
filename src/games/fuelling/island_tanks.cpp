/*
 * Holds two constant tables for the island boats and searches them by key: a boat's name gives its
 * tank, fuel and number of presses, and a fuel with a variant gives the three nozzle colours. Both
 * lookups return copies and keep no state, so they can be called in any order. A key that is not
 * found gets a fixed answer instead of an error.
 */
#include "games/fuelling/island_tanks.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace wf::fuelling {
namespace {

struct BoatRow {
  std::string_view boat;
  IslandTank tank;
};

constexpr Colour blue = color_darkblue, yellow = color_yellow, green = color_green, purple = color_purple,
                 red = color_red, pink = color_pink;

// The names have gaps (g13 is followed by g15), so rows are found by name and never by position.
// Their order is free, but of two rows with one name the first would win.
constexpr std::array boats{
    BoatRow{"g1", {{429, 554}, blue, 3}},    BoatRow{"g2", {{407, 525}, purple, 4}},
    BoatRow{"g3", {{385, 525}, yellow, 5}},  BoatRow{"g4", {{484, 552}, green, 3}},
    BoatRow{"g5", {{364, 533}, pink, 4}},    BoatRow{"g6", {{491, 556}, blue, 3}},
    BoatRow{"g7", {{423, 517}, yellow, 3}},  BoatRow{"g8", {{365, 543}, red, 4}},
    BoatRow{"g9", {{255, 531}, red, 4}},     BoatRow{"g10", {{429, 545}, blue, 4}},
    BoatRow{"g11", {{258, 516}, blue, 5}},   BoatRow{"g12", {{294, 507}, red, 3}},
    BoatRow{"g13", {{438, 555}, yellow, 5}}, BoatRow{"g15", {{439, 545}, yellow, 5}},
    BoatRow{"g20", {{183, 520}, yellow, 4}}, BoatRow{"g21", {{173, 484}, green, 4}},
    BoatRow{"g29", {{312, 519}, yellow, 4}}, BoatRow{"g31", {{414, 540}, blue, 2}},
    BoatRow{"g34", {{219, 536}, pink, 4}},   BoatRow{"g36", {{229, 530}, yellow, 3}},
    BoatRow{"g38", {{351, 544}, blue, 2}},   BoatRow{"g39", {{226, 541}, pink, 4}},
    BoatRow{"g50", {{293, 535}, green, 2}},  BoatRow{"g52", {{242, 454}, blue, 4}},
    BoatRow{"g53", {{571, 546}, pink, 3}},   BoatRow{"g98", {{427, 563}, yellow, 4}},
};

/// For each fuel, its two sets, in the order of `fuel_colors`.
constexpr std::array<std::pair<Colour, std::array<NozzleOrder, 2>>, 6> sets{{
    {blue, {{{blue, pink, green}, {pink, green, blue}}}},
    {yellow, {{{green, yellow, purple}, {green, purple, yellow}}}},
    {green, {{{green, blue, yellow}, {blue, green, yellow}}}},
    {purple, {{{purple, green, yellow}, {green, yellow, purple}}}},
    {red, {{{red, yellow, blue}, {yellow, blue, red}}}},
    {pink, {{{pink, yellow, green}, {yellow, green, pink}}}},
}};

// A separate shade from `green` above, used just in the answer for a colour that is no fuel.
constexpr Colour dark_green = Colour::hex(0x008000);

}  // namespace

IslandTank island_get_bak_position(std::string_view boat) {
  const auto* row = std::ranges::find(boats, boat, &BoatRow::boat);
  return row == boats.end() ? IslandTank{{512, 288}, blue, 3} : row->tank;
}

std::optional<NozzleOrder> island_get_fuel_color_nabor(Colour true_colour, int variant) {
  // Checked before the colour, so variant 2 gives none even for a colour that is not in the table.
  if (variant != 0 && variant != 1) return {};
  const auto* row = std::ranges::find(sets, true_colour, &std::pair<Colour, std::array<NozzleOrder, 2>>::first);
  if (row == sets.end()) return NozzleOrder{red, dark_green, red};
  // Both triples of a fuel contain that fuel once, which a new row must keep so that one nozzle
  // fits. Yellow in variant 1 gives green, purple, yellow from top to bottom.
  return row->second[static_cast<std::size_t>(variant)];
}

}  // namespace wf::fuelling
