#pragma once

#include "games/common/town_vehicle.hpp"

namespace wf::fuelling {

/// The tank's cap. It opens as the game begins, and shows the colour of the fuel that the vehicle wants.
class obj_g3_cap final : public GameObject {
 public:
  explicit obj_g3_cap(Colour fuel) : fuel(fuel) {}

  /// Closes, goes and calls back.
  void close(Callback when_closed);

 private:
  void on_create() override;
  void on_animation_end() override;

  Colour fuel;
  Callback on_closed;
};

/// The hand that bobs above the tank while the right nozzle is on its way.
class obj_g3_pointer final : public GameObject {
 public:
  bool show = false;

 private:
  void on_create() override;
  void on_step() override;

  double mp = 0;  // the phase of the bobbing
};

/// The thirsty vehicle.
class obj_g3_machine final : public TownVehicle {
 public:
  using TownVehicle::TownVehicle;

  Vec2 tank;  ///< the middle of the cap
  Ref<obj_g3_cap> cap;
  Ref<obj_g3_pointer> pointer;

 private:
  void on_create() override;
};

}  // namespace wf::fuelling
