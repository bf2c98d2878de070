#pragma once

#include "games/common/town_vehicle.hpp"

namespace wf::puzzles {

/// The lift, and the vehicle on it: only a contour until its parts are all in and the lift has sunk.
class LiftedVehicle final : public TownVehicle {
 public:
  static constexpr std::string_view known_as = "obj_puzle_ts";

  using TownVehicle::TownVehicle;

  /// Sinks with the parts. Then the real vehicle takes their place and drives off.
  void lower(Callback when_gone);

 private:
  enum class State { raised, sinking, down };

  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void come_alive();

  State state = State::raised;
  double sunk = 0;
  Sprite spr_lift;
  Sprite spr_contour;
  Sound motor;
  Callback on_gone;
};

}  // namespace wf::puzzles
