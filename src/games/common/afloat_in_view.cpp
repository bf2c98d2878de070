/*
 * Joins the boxes of a figure posed in frame after frame, then turns that reach into the distance
 * a scene must be raised, with y growing downward.
 */
#include "games/common/afloat_in_view.hpp"

#include <algorithm>

namespace wf {

std::optional<Rect> reach_over(Figure figure, std::span<const std::string_view> animations,
                               const Placement& placement) {
  std::optional<Rect> reach;
  for (const std::string_view animation : animations) {
    if (!figure.play(animation)) continue;
    for (int frame = 0; frame < figure.frame_count(); ++frame) {
      figure.frame = frame;
      const std::optional<Rect> shown = figure.box(placement);
      if (shown) reach = reach ? reach->joined(*shown) : *shown;
    }
  }
  return reach;
}

double rise_to_float_in(const std::optional<Rect>& reach, const Rect& view) {
  if (!reach) return 0;
  const double wanted = reach->bottom + water_below_hull - view.bottom;
  const double headroom = reach->top - view.top;
  // With a view from 0 to 650, a reach from 100 to 700 gives 62; from 40 to 700 it gives only the
  // headroom of 40.
  return std::max(0.0, std::min(wanted, headroom));
}

}  // namespace wf
