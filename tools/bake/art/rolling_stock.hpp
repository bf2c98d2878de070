#pragma once

#include "bake/art/manifest.hpp"
#include "bake/pipeline/value.hpp"
#include "bake/svg/drawing.hpp"

namespace wf::bake {

/// The railway puzzle's pictures and its manifest, as a rig's "vehicle" with "puzzle": "railway" asks. The outline is
/// frame 1 of "action", cut tight, and every row counts from its middle. `view` maps the page as the skeleton's does.
/// With "puzzle": "island" a boat: the outline is frame 1 of "dock_idle_4", where the boat stands raised on the dock's
/// lift, the rows count from the middle of the boat at rest, and a "double" block cuts the boat a second time for the
/// puzzle of two boats, into the folder's name with "_double".
void write_railway_vehicle(Job& job, const Value& vehicle, const VehicleRig& rig, const Drawing& drawing,
                           const Node& root, const Matrix& view);

/// A final train's cars, as a rig's "train" asks: each car as it stands on the rail when the animation that it starts
/// begins, in a picture padded to centre on its slot, and the slot's outline; and the train's manifest "train.json",
/// in a folder of the train's name beside the cars' folder: its engine's sound and its cars with their numbers,
/// pictures, steps and slots.
void write_train_cars(Job& job, const Value& train, const Skeleton& skeleton);

}  // namespace wf::bake
