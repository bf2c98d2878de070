#pragma once

#include "bake/art/manifest.hpp"
#include "bake/pipeline/value.hpp"
#include "bake/svg/drawing.hpp"

namespace wf::bake {

/// Derives a vehicle's contour, collection picture, puzzle pieces, slots and repair spots from its drawing, as a
/// rig's "vehicle" asks, and writes the manifest "vehicle.json" beside them: all that the games know of the vehicle.
/// `view` maps the page so that the vehicle's centre is (0, 0).
void write_vehicle_pictures(Job& job, const Value& vehicle, const Drawing& drawing, const Node& root,
                            const Matrix& view, const VehicleRig& rig);

}  // namespace wf::bake
