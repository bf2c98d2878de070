#pragma once

#include <string>

#include "games/common/stage_vehicle.hpp"

namespace wf::welding {

/// The vehicle, standing still until its crack is painted; then it drives off and the chain goes on.
class WeldedVehicle final : public StageVehicle {
 public:
  static constexpr std::string_view known_as = "obj_w_trans";
  /// Where it stands in the room, for the stage and for the editor alike.
  static constexpr Vec2 place{512, 288};

  explicit WeldedVehicle(std::string key) : key(std::move(key)) {}

 private:
  VehicleStage staging() const override;
  void on_create() override;

  std::string key;
};

}  // namespace wf::welding
