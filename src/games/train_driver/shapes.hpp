#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/graphics/colour.hpp"
#include "engine/math/random.hpp"

/// The shapes on the depot's doors, and the tints that the cab's panel shows the one to look for in.
namespace wf::driver {

inline constexpr int shape_count = 6;

struct DoorShape {
  std::string_view picture;  ///< the panel's picture of it
  std::string_view word;     ///< in the names of its doors' slots
};

/// By number: 0 oval, 1 rectangle, 2 pentagon, 3 circle, 4 square, 5 triangle.
const DoorShape& door_shape(int shape);

enum class Side { left, right };

/// The scene's four slots of one door: its frame, what is seen through it when it opens, and its two leaves.
std::array<std::string, 4> door_slots(int shape, Side side);
/// All the door slots of the scene: both doors of every shape.
std::span<const std::string> every_door_slot();

/// Two different shapes for the left and the right door, neither of them a door of the last game.
std::array<int, 2> choose_doors(Random& random, const std::array<std::optional<int>, 2>& last);

/// The tints of the shape to look for; the game starts with blue.
inline constexpr std::array<Colour, 6> figure_colors{
    Colour::packed(32768),    Colour::packed(255),   Colour::packed(8388736),
    Colour::packed(16711680), Colour::packed(65535), Colour::packed(4235519),
};
inline constexpr int first_figure_color = 3;

}  // namespace wf::driver
