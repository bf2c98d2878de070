#pragma once

#include <optional>

#include "engine/math/geometry.hpp"

namespace wf {
class World;
}

namespace wf::police {

/// Where the camera's top-left corner would stand to hold the car a quarter in from the left of the view, and a
/// little below its middle. The camera eases half the way there each frame.
Vec2 follow_target(Vec2 car, Vec2 view_size);

/// What the camera must keep in sight: the car's box, and the height line of the road under it, if there is road
/// under it.
struct Sight {
  Rect car;
  std::optional<double> road_line;
};

/// The camera's top edge, moved as little as it takes to keep the car and the road under it in the view. The road is
/// kept with its verge and the feet of whoever stands on it, and the car with a margin below the top edge; when the
/// car flies higher than the view holds both, the road still shows its tarmac and the car shows whole; and when even
/// that cannot be, the car stays in sight.
double top_in_sight(double top, double view_height, const Sight& sight);

/// The same, for a camera that has eased towards a target framed by `top_in_sight`: only the tarmac and the whole
/// car, a little inside the edges, are held, so that the easing goes on everywhere else.
double top_holding(double top, double view_height, const Sight& sight);

/// The height line of the road under a point: of the nearest stretch of road below it (a tunnel's floor, when the
/// point is down in the tunnel), or, over a bridge's gap, of the road at the gap's nearer end.
std::optional<double> road_line_under(World& world, Vec2 point);

}  // namespace wf::police
