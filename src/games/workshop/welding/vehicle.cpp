#include "games/workshop/welding/vehicle.hpp"

#include "core/vehicles/catalogue.hpp"

namespace wf::welding {

VehicleStage WeldedVehicle::staging() const {
  return {.vehicle = railway_vehicle(world(), key), .drive_off_animation = "action", .engine_sound = {}};
}

void WeldedVehicle::on_create() {
  // A vehicle of the chain that the stock does not have yet stands as nothing, and its crack is mended all the same.
  if (!vehicle().skeleton.empty()) show_skeleton();
}

}  // namespace wf::welding
