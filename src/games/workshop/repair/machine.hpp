#pragma once

#include "games/common/town_vehicle.hpp"

namespace wf::workshop {

/// The vehicle on the lift. It comes with a few of its rust spots, chosen by chance.
class obj_g5_machine final : public TownVehicle {
 public:
  using TownVehicle::TownVehicle;

 private:
  void on_create() override;

  void fit_into(const Rect& contour);
  void add_spots();
};

}  // namespace wf::workshop
