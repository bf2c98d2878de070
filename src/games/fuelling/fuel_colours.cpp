/*
 * Answers questions about fuels from one table, looked up by colour or by name. Colours are keys,
 * matched by exact value, so the game's logic has to keep to the fuel's own colour and use
 * shown_colour only for painting. Input outside the tables leads to a fallback or an empty result,
 * not to a failure.
 */
#include "games/fuelling/fuel_colours.hpp"

#include <utility>

#include "core/helpers/log.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/vehicles/catalogue.hpp"
#include "engine/world/world.hpp"

namespace wf::fuelling {
namespace {

constexpr Colour blue = color_darkblue;
constexpr Colour yellow = color_yellow;
constexpr Colour green = color_green;
constexpr Colour purple = color_purple;
constexpr Colour red = color_red;
constexpr Colour pink = color_pink;

// Both orders have to contain the fuel's own colour, or one of them would offer no right nozzle.
struct Fuel {
  Colour colour;
  std::string_view name;
  NozzleOrder first_order;
  NozzleOrder second_order;
};

constexpr Fuel fuels[] = {
    {blue, "blue", {blue, pink, green}, {pink, blue, green}},
    {yellow, "yellow", {green, yellow, purple}, {green, purple, yellow}},
    {green, "green", {green, blue, yellow}, {blue, green, pink}},
    {purple, "purple", {purple, green, red}, {green, red, purple}},
    {red, "red", {yellow, red, blue}, {blue, yellow, red}},
    {pink, "pink", {pink, blue, green}, {blue, green, pink}},
};

// Null for a colour that is no fuel.
const Fuel* fuel_of(Colour colour) {
  const Fuel* fuel = std::ranges::find(fuels, colour, &Fuel::colour);
  return fuel == std::end(fuels) ? nullptr : fuel;
}

}  // namespace

std::array<NozzleOrder, 2> get_fuel_color_comb(World& world, Colour true_colour) {
  if (const Fuel* fuel = fuel_of(true_colour)) return {fuel->first_order, fuel->second_order};
  sd(world, "get_fuel_color_comb() default returned green,true,red");
  // Even an unlisted colour can be matched: it takes the middle nozzle in both orders.
  const NozzleOrder order{green, true_colour, red};
  return {order, order};
}

// The result is no key: apart from yellow, whose two values are equal, a shown colour fed back
// into the lookups finds no fuel. An unlisted colour comes back unchanged.
Colour shown_colour(Colour fuel) {
  constexpr std::pair<Colour, Colour> shown[] = {
      {blue, Colour::hex(0x0030c8)}, {purple, Colour::hex(0x8a22ee)}, {red, Colour::hex(0xff2a1a)},
      {pink, Colour::hex(0xff80d0)}, {green, Colour::hex(0x20ec40)},  {yellow, Colour::hex(0xffff00)},
  };
  const auto* found = std::ranges::find(shown, fuel, &std::pair<Colour, Colour>::first);
  return found == std::end(shown) ? fuel : found->second;
}

std::optional<Colour> fuel_named(std::string_view name) {
  const Fuel* fuel = std::ranges::find(fuels, name, &Fuel::name);
  return fuel == std::end(fuels) ? std::nullopt : std::optional(fuel->colour);
}

std::string_view anal_get_color_name(World& world, Colour colour) {
  if (const Fuel* fuel = fuel_of(colour)) return fuel->name;
  sd(world, "anal_get_color_name() default return");
  return "undefined";
}

std::optional<Colour> get_fuel_trans_color(World& world, int vehicle_number) {
  for (const VehicleEntry& vehicle : world.state<RailwayVehicles>().entries()) {
    if (get_transp_id(vehicle.name) != vehicle_number) continue;
    // A missing or unknown fuel name does not end the search, so a later entry with the same
    // number can still answer.
    if (const auto colour = fuel_named(vehicle.text("fuel.colour").value_or(""))) return colour;
  }
  sd(world, "get_fuel_trans_color() default returned(-1)");
  return std::nullopt;
}

}  // namespace wf::fuelling
