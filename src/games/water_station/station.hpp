#pragma once

#include <array>
#include <string>

#include "core/touch/touchable.hpp"

/// The water station: a locomotive of the railway stops under a water tower, and the child fills its tank by
/// pressing the tower's pump pedal five times. Each press plays the next step of the tower, its gauge and its pedal;
/// after the last the locomotive leaves, and the chain goes on to the station.
namespace wf::water_station {

class WaterStation;

inline constexpr int last_step = 6;

/// One of the tower's three parts: the tower with its spout, the gauge, or the pedal. It plays a step, "action_1" to
/// "action_6", and then rests in the matching "idle_".
class StationPart final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_waterstation_anim";
  explicit StationPart(Ref<WaterStation> controller) : controller(std::move(controller)) {}

  int now_action = 1;           ///< the step that it plays, or rests after
  bool pump_voice_say = false;  ///< the prompt to pump has been given, after the first step

  bool resting() const;
  /// Plays the next step.
  void next_step();

 private:
  void on_animation_end() override;

  Ref<WaterStation> controller;
};

/// The locomotive: it rolls in, waits, and leaves once its tank is full.
class WateredTrain final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_waterstation_train";
  explicit WateredTrain(Ref<WaterStation> controller) : controller(std::move(controller)) {}

  void leave();

 private:
  void on_animation_end() override;

  Ref<WaterStation> controller;
};

/// Runs the game. It is touched anywhere on the screen, and counts only the presses on the pedal.
class WaterStation final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_waterstation_controll";
  static constexpr Vec2 pedal_place{865, 488};
  static constexpr double pedal_reach = 100;

  bool lt_complete = true;  ///< presses count; in the first run only once the game has shown how
  bool end_minigame = false;
  bool praise_played = false;
  std::string machine_name;

  Ref<WateredTrain> train;
  Ref<StationPart> water_tower;
  Ref<StationPart> indicator;
  Ref<StationPart> pedal;

  std::array<Ref<StationPart>, 3> parts() const { return {water_tower, indicator, pedal}; }

  /// A part has played its first step: the child may pump now.
  void first_step_done();
  /// A part has played its last step.
  void last_step_done();
  /// The locomotive has gone.
  void train_gone();

 private:
  void on_create() override;
  void on_press() override { pump(mt_mouse); }

  bool first_run() const;
  double idle_seconds() const;
  void pump(Vec2 at);
  bool parts_rest_alike() const;
  void play_engine(std::string_view phase);
  void speak_opening();
  void hint();
  void show_how();

  Timer opening{this, &WaterStation::speak_opening};
  Timer idle_hint{this, &WaterStation::hint};
};

/// The room of the water station.
void add_water_station_rooms(World& world);

}  // namespace wf::water_station
