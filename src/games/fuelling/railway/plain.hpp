#pragma once

#include <string>

#include "core/game_object.hpp"
#include "core/hints/timed_hands.hpp"
#include "games/common/docking_tool.hpp"
#include "games/common/tool_hose.hpp"

/// Fuelling on the railway: the vehicle of the stage waits at the station, the child puts the one nozzle in its tank
/// and taps the pump five times while the gauge fills; then the vehicle drives on.
namespace wf::fuelling {

class PlainFuelling;

/// The station's only nozzle. It slides in anywhere near the tank.
class FuelNozzle final : public DockingTool {
 public:
  static constexpr std::string_view known_as = "obj_gfuel_pistol";

  explicit FuelNozzle(PlainFuelling* game);

  bool gun_inside() const { return busy; }

  Vec2 tip() const override { return pos; }
  Vec2 docked_place() const override;
  std::optional<Vec2> wanted_at() const override;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_lifted() override;
  void on_taken() override;
  void on_let_go() override { hand_p_alpha = 0; }
  void on_chosen() override;
  void on_all_home() override;
  void on_missed() override;

  Ref<PlainFuelling> game;
  Sprite body;
  Sprite end;  // the spout, which the tank hides once it is in
  Sprite hand_for_point;
  double anim_val = -1;  // the pointing hand's bob, from -1 to 1
  double anim_step = 0.1;
  double hand_p_alpha = 0;
};

/// The nozzle's hose, from the canopy's top.
class FuelHose final : public ToolHose {
 public:
  static constexpr std::string_view known_as = "obj_hose_trains";

  FuelHose(Ref<Instance> nozzle, Vec2 attachment);

  HoseCurve curve() const override;
  bool flowing = false;

 private:
  void on_step() override;

  Vec2 attachment;  // from the nozzle's origin
};

/// The pump, or the gauge beside it: one skeleton each, which step through "action_n" and "idle_n" together. A tap on
/// either pumps.
class FuelPump final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_gfuel_pump";

  FuelPump(PlainFuelling* game, std::string_view file, std::string_view name);

  /// Shows the next step; false while the last one is still running.
  bool pump_step(int n);
  bool resting() const { return figure.animation().starts_with("idle_"); }

 private:
  void on_create() override;
  void on_press() override;
  void on_animation_end() override;

  Ref<PlainFuelling> game;
  std::string file;
  std::string name;
};

/// The vehicle, standing still until it drives off with "gasstation_action".
class FuelledVehicle final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_gfuel_transport";

  explicit FuelledVehicle(std::string vehicle) : vehicle(std::move(vehicle)) {}

  void drive_off();

 private:
  void on_create() override;
  void on_animation_end() override;

  std::string vehicle;
  bool leaving = false;
};

/// The station's room. On the campaign's first fuelling, where the railway allows it, it demonstrates: a hand takes
/// the nozzle in and the pump's first tap is made for the child.
class PlainFuelling final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_gfuel_controll";

  explicit PlainFuelling(bool light_tutor) : light_tutor(light_tutor) {}

  static constexpr Vec2 pump_point{827, 457};
  static constexpr int last_pump_step = 5;

  const bool light_tutor;
  std::string machine_name;
  Vec2 tank_point;  ///< the tank point, where the nozzle is wanted
  bool nozzle_cut = false;
  bool pistol_enable = true;
  bool pump_enable = false;
  int curr_action_pump = 0;
  bool finish_game = false;

  Ref<FuelPump> pump;
  Ref<FuelPump> gauge;
  Ref<FuelledVehicle> transport;
  Ref<FuelNozzle> fuel_nozzle;
  Ref<FuelHose> hose;

  void nozzle_taken();
  void nozzle_docked();
  void nozzle_missed() {
    if (pistol_enable) rearm_hint();
  }
  /// A tap on the pump or the gauge.
  void pump_tapped();
  /// One step's animation is over.
  void pump_step_done(int n);
  void vehicle_gone();

 private:
  void on_create() override;

  void start_voice();
  void guide_nozzle();
  void after_docking();
  void show_hint();
  void rearm_hint() { hint.start(seconds(helper_time_restart)); }
  void finish();

  double helper_time_restart = 8;
  bool voice_over = false;  // the demonstration's opening line has been said
  Ref<obj_base_hand> guiding_hand;
  Timer start_voice_timer{this, &PlainFuelling::start_voice};
  Timer hint{this, &PlainFuelling::show_hint};
  Timer docking_voice{this, &PlainFuelling::after_docking};
};

/// Puts the game in its room, demonstrating or not as the record and the stage say, and goes.
class FuellingPicker final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_gfuel_controll_generator";

 private:
  void on_create() override;
};

}  // namespace wf::fuelling
