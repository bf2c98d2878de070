#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/graphics/figure.hpp"

/// A boat at a quay is drawn where a tall screen shows it whole, keel and water under it. A wide screen shows less
/// below, and there the quay's boat scene is raised together, as far as it needs to be and no further.
namespace wf {

/// The box around all that the figure shows, standing at `placement`, in any frame of those animations; the ones
/// that it lacks are passed over. None when it shows nothing in any of them.
std::optional<Rect> reach_over(Figure figure, std::span<const std::string_view> animations, const Placement& placement);

/// How much water a boat keeps under its hull at the bottom of the view, in room units.
inline constexpr double water_below_hull = 12;

/// How far a scene must rise for what reaches over `reach` to end `water_below_hull` above the bottom of `view`: none
/// where it does so already, and never so far that its top would leave the view. Nothing rises for nothing drawn.
double rise_to_float_in(const std::optional<Rect>& reach, const Rect& view);

}  // namespace wf
