#pragma once

#include "games/common/stage_vehicle.hpp"

namespace wf {

/// The vehicle that the town has sent into one of its games: one of the town's catalogue, which drives off with its
/// "action" and its engine's start.
class TownVehicle : public StageVehicle {
 public:
  explicit TownVehicle(VehicleType transport) : transport(transport) {}

  const VehicleType transport;

 protected:
  VehicleStage staging() const override;
};

/// Pays for the town game of this room, and goes back to the town.
void finish_town_game(World& world);

}  // namespace wf
