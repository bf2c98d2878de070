#pragma once

#include <optional>
#include <string_view>

#include "engine/math/geometry.hpp"

namespace wf {

class World;

/// How the driver of a railway vehicle walks up to it once it is put together, and when its engine starts.
struct WalkingDriver {
  int engine_frame = 0;   ///< the frame of the vehicle's "action" at which its engine starts; never 0
  double start_x = 0;     ///< just off the edge of the view that he comes from
  double y = 0;           ///< the ground that he walks on
  double finish_x = 0;    ///< where he stops and climbs aboard: below the seat that the vehicle's drawing gives him;
                          ///< beyond 550 he comes from the right whatever the start
  std::string_view skin;  ///< "worker" or "mashinist"
};

/// The driver of that vehicle, as its rig's "driver" block describes him, worked out for the view as it is now and
/// for the vehicle standing at `vehicle_at`; none for a vehicle that has no driver.
std::optional<WalkingDriver> get_pzl_vodila(World& world, std::string_view vehicle, Vec2 vehicle_at);

}  // namespace wf
