#pragma once

#include <string>

#include "campaigns/railway/router.hpp"
#include "campaigns/railway/scenery.hpp"
#include "core/hints/scripted_hand.hpp"
#include "games/fuelling/fuel_colours.hpp"
#include "games/fuelling/railway/plain.hpp"

/// Fuelling by colour on the railway: three nozzles hang on their hooks, and only the one whose colour the vehicle
/// shows fits its tank. Five presses on the pump fill the gauge.
namespace wf::fuelling {

class ColourFuelling;

/// One of the three nozzles. The right one docks when let go within 50 px of the tank; a wrong one near the tank is
/// refused with a word.
class ColourNozzle final : public DockingTool {
 public:
  static constexpr std::string_view known_as = "obj_color_fuel_pistol";

  ColourNozzle(ColourFuelling* game, Colour my_color);

  const Colour my_color;
  Vec2 end_pos;  ///< where its tip is wanted: the tank
  bool clicked_by_player = false;
  bool placed() const { return busy && !following(); }

  Vec2 tip() const override { return pos; }
  Vec2 docked_place() const override { return end_pos - Vec2{2, 0}; }
  std::optional<Vec2> wanted_at() const override;

 private:
  void on_create() override;
  void on_step() override;
  void on_taken() override;
  void on_let_go() override;
  void on_chosen() override;
  void on_docked() override;
  void on_all_home() override;
  void on_missed() override;
  void on_release() override;
  void on_room_end() override { held_into_pause = md && leaving_for_pause(); }

  Ref<ColourFuelling> game;
  bool held_into_pause = false;  // the pause lets it go where it is, without a word
};

/// The gauge: one step up for each press, filling with the colour of the vehicle's fuel.
class ColourGauge final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_color_fuel_indicator";

  explicit ColourGauge(ColourFuelling* game) : game(game) {}

  void step_up(int n);

 private:
  void on_create() override;
  void on_animation_end() override;

  Ref<ColourFuelling> game;
};

/// The pump that comes up once the nozzle is in.
class ColourPump final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_color_fuel_pump";

  explicit ColourPump(ColourFuelling* game) : game(game) {}

  static constexpr Vec2 my_xy{832, 488};
  int current_action = 0;
  bool pump_available = false;

  void start();
  /// Where it stands once it has risen from the floor.
  Rect resting_box() const;
  /// One press, by the child or by the demonstration.
  void press(bool by_child);
  void leave();

 private:
  void on_create() override;
  void on_press() override;
  void on_release() override { md = false; }
  void on_animation_end() override;

  Ref<ColourFuelling> game;
  Timer until_shown{this, [this] {
                      visible = true;
                      figure.speed = 1;
                    }};
};

/// The vehicle, glowing where its tank is, in the colour of its fuel.
class ColourFuelledVehicle final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_color_fuel_transport";

  ColourFuelledVehicle(std::string vehicle, Colour my_color) : vehicle(std::move(vehicle)), my_color(my_color) {}

  const std::string vehicle;
  const Colour my_color;
  bool arrived = false;

  /// The tank's cap, where the skeleton has one.
  std::optional<Vec2> cap() const;
  void put_out_glow() { figure.set_slot_colour("shine", colours::white, 0); }
  void leave();

 private:
  void on_create() override;
  void on_animation_end() override;
  void enter();
  void arrive();
  void drive_off();

  Timer until_enter{this, &ColourFuelledVehicle::enter};
  bool driving = false;
};

class ColourFuelling final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_color_fuel_controller";

  static constexpr std::array<Vec2, 3> pos_hooks{Vec2{863, 177}, Vec2{863, 294}, Vec2{863, 413}};

  std::string transport_name;
  Vec2 tank_pos;
  Colour true_color;
  NozzleOrder color_combination;
  bool guided = false;  ///< the first visit's demonstration
  bool completed = false;

  Ref<ColourFuelledVehicle> transport;
  Ref<ColourPump> pump;
  Ref<ColourGauge> indicator;
  std::array<Ref<ColourNozzle>, 3> pistols;

  void vehicle_arrived();
  void nozzle_taken(ColourNozzle& taken);
  void wrong_colour();
  void nozzle_placed();
  void nozzle_docked();
  void pump_ready();
  void pressed(bool by_child);
  void gauge_full();
  void vehicle_gone() { next_game_trains(world()); }

 private:
  void on_create() override;
  void on_step() override;

  void start_voice();
  void demonstrate();
  void demonstrate_pump();
  void hint_nozzle();
  void hint_pump();

  Ref<ColourNozzle> carried;  // by the demonstration's hand
  Ref<obj_hand_tr> carrying_hand;
  Timer start_voice_timer{this, &ColourFuelling::start_voice};
  Timer demonstration{this, &ColourFuelling::demonstrate};
  Timer pump_demonstration{this, &ColourFuelling::demonstrate_pump};
  Timer nozzle_hint{this, &ColourFuelling::hint_nozzle};
  Timer pump_hint{this, &ColourFuelling::hint_pump};
};

}  // namespace wf::fuelling
