#pragma once

#include "games/fuelling/fuel_colours.hpp"
#include "games/fuelling/town/hints.hpp"
#include "games/fuelling/town/nozzle.hpp"
#include "games/fuelling/town/pump.hpp"
#include "games/fuelling/town/station.hpp"
#include "games/fuelling/town/vehicle.hpp"

namespace wf::fuelling {

/// The town's fuel station. The child drags the nozzle of the right colour to the vehicle's tank and pumps until the
/// gauge is full; then the vehicle drives off.
class obj_g3_control final : public GameObject {
 public:
  Ref<obj_g3_help_controller> help_controller;
  Ref<obj_g3_station> station;
  Ref<obj_g3_pump> pump;
  // Both are empty if the town has sent a number that is no vehicle.
  Ref<obj_g3_gun> right_nozzle;
  Ref<obj_g3_machine> vehicle;

  /// The right nozzle is going into the tank, and no other can be taken any more.
  void choose_nozzle();
  void nozzle_docked();

 private:
  void on_create() override;
  void on_room_end() override;

  /// Whether this fuel's nozzles come in their second order.
  bool& second_order() const;
  NozzleOrder nozzle_colours() const;
  void hang_nozzles();
  void start_pump();
  void finish();
  void send_off();

  Colour propper_colour;
  Timer until_pump{this, &obj_g3_control::start_pump};
  Timer until_departure{this, &obj_g3_control::send_off};
};

}  // namespace wf::fuelling
