#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/graphics/colour.hpp"

namespace wf {
class World;
}

/// The six colours of fuel. The child picks, out of three nozzles, the one that matches the vehicle's tank.
/// A lookup that falls outside its table says so in the debug output.
namespace wf::fuelling {

inline constexpr Colour color_darkblue = Colour::hex(0x0044ff);
inline constexpr Colour color_yellow = Colour::hex(0xffff00);
inline constexpr Colour color_green = Colour::hex(0x00ff00);
inline constexpr Colour color_purple = Colour::hex(0x8f00ff);
inline constexpr Colour color_red = Colour::hex(0xff0000);
inline constexpr Colour color_pink = Colour::hex(0xfc0fc0);
inline constexpr std::array fuel_colors{color_darkblue, color_yellow, color_green, color_purple, color_red, color_pink};

/// From the top nozzle to the bottom one.
using NozzleOrder = std::array<Colour, 3>;

/// The two orders in which a station can offer that colour.
std::array<NozzleOrder, 2> get_fuel_color_comb(World& world, Colour true_colour);
/// The fuel of that name ("blue", "pink"), if there is one.
std::optional<Colour> fuel_named(std::string_view name);
/// "blue"; "undefined" for a colour that is no fuel.
std::string_view anal_get_color_name(World& world, Colour colour);
/// How the railway's stations paint a fuel. Each is a clear step lighter or darker than the others, so that a child who
/// tells some colours apart poorly can go by lightness; the fuel itself keeps its value.
Colour shown_colour(Colour fuel);
/// The fuel of a railway vehicle, by the number in its name, as its rig names it; none for one that is fuelled
/// without colours.
std::optional<Colour> get_fuel_trans_color(World& world, int vehicle_number);

}  // namespace wf::fuelling
