#pragma once

#include "bake/svg/assembly.hpp"

namespace wf::bake {

/// The outline of everything that does not say otherwise, in pixels.
constexpr double house_line_width = 4;

/// Turns the classes of house.css and of the drawing's own styles into plain attributes, and shapes forms and tubes.
/// `recolouring` swaps hues throughout, as in "sun:teal tomato:plum".
void apply_house_style(Job& job, Assembly& drawing, const std::string& recolouring);

}  // namespace wf::bake
