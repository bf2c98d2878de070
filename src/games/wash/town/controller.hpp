#pragma once

#include "games/wash/town/hints.hpp"
#include "games/wash/town/vehicle/vehicle.hpp"

namespace wf::wash {

/// The town's car wash. The child foams the muddy vehicle, scrubs it and rinses it; then it sparkles and drives off.
class CarWash final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_wash_controll";

  Ref<CarWashHints> help_controller;
  Ref<CarWashVehicle> vehicle;

  // Each tool calls for what comes after it.
  void bring_brush();
  void pistol_gone();
  void bring_water_gun();
  void sparkle();

  /// Each starts the tutorial of one tool, or its idle hints.
  Timer until_pistol_help{this, [this] { help_controller->start_help(Tool::pistol); }};
  Timer until_brush_help{this, [this] { help_controller->start_help(Tool::brush); }};
  Timer until_water_gun_help{this, [this] { help_controller->start_help(Tool::water_gun); }};

 private:
  void on_create() override;
  void finish();

  Timer until_finish{this, &CarWash::finish};
};

}  // namespace wf::wash
