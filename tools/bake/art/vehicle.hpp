#pragma once

#include "bake/output/skeleton.hpp"
#include "bake/pipeline/value.hpp"
#include "bake/svg/drawing.hpp"

namespace wf::bake {

/// The skeleton that a vehicle's rig makes of it.
struct VehicleRig {
  std::string skeleton;  ///< its asset path
  const Skeleton& skeleton_data;
  double scale = 1;  ///< of the skeleton against the drawing
};

/// Derives a vehicle's contour, collection picture, puzzle pieces, slots and repair spots from its drawing, as a
/// rig's "vehicle" asks, and writes the manifest "vehicle.json" beside them: all that the games know of the vehicle.
/// `view` maps the page so that the vehicle's centre is (0, 0).
void write_vehicle_pictures(Job& job, const Value& vehicle, const Drawing& drawing, const Node& root,
                            const Matrix& view, const VehicleRig& rig);

}  // namespace wf::bake
