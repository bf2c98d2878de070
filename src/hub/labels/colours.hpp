/*
 * Packed tints for map labels; a label takes the green one once its reward turn passes 180
 * degrees.
 */
#pragma once

#include "engine/graphics/colour.hpp"

namespace wf::hub::label_colours {

inline constexpr Colour red = Colour::packed(665335);
inline constexpr Colour amber = Colour::packed(442621);
inline constexpr Colour green = Colour::packed(385091);
inline constexpr Colour indigo = Colour::packed(16671589);

}  // namespace wf::hub::label_colours
