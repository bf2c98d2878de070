#pragma once

#include "games/workshop/repair/hints.hpp"
#include "games/workshop/repair/lift.hpp"
#include "games/workshop/repair/machine.hpp"

namespace wf::workshop {

/// The town's repair shop. The child grinds the rust off a vehicle on the lift and paints the bare metal; then the
/// lift sinks and the vehicle drives off.
class obj_g5_control final : public GameObject {
 public:
  Ref<obj_g5_help_controller> help_controller;
  Ref<obj_g5_machine> tran;
  Ref<obj_g5_lift> lift;

  // Each tool calls for what comes after it.
  void bring_airbrush();
  void let_paint_dry();

 private:
  void on_create() override;
  void on_room_end() override;

  void set_up();
  void lower_lift();
  void finish();

  Timer until_set_up{this, &obj_g5_control::set_up};
  Timer until_lowering{this, &obj_g5_control::lower_lift};
};

}  // namespace wf::workshop
