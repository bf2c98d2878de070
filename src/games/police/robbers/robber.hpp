#pragma once

#include "games/police/race.hpp"

namespace wf::police {

class CashMachine;
class Hatch;
class Helicopter;
class Scooter;
class Junk;

/// The robbers' size, and that of their scooters.
inline constexpr double robber_scale = 1;

/// A cheeky animal with a bag of coins that runs ahead of the police car. It breaks out of a cash machine or pops out
/// of a hatch in the road, may ride a scooter and kick junk back at the car, and if the car dawdles it slips away into
/// a hatch or up to a helicopter. Caught, it floats into the car's window.
class Robber final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_robber";

  enum class State {
    waiting = 0,  ///< at its cash machine, or inside its hatch
    running = 1,
    helicopter_waits = 2,  ///< climbing into a helicopter
    to_hatch = 3,          ///< running to its escape hatch and dropping in
    throwing = 4,          ///< turning back to kick junk
    caught = 5,            ///< pulled into the car
    scooter = 6,           ///< going for a scooter, or riding it
    to_station = 7,        ///< flying from the car into the police station
    run_off = 8,           ///< running off to the right
  };

  /// A robber that the car lets out at the station.
  struct Unloaded {
    int level;
    Vec2 house;
  };

  explicit Robber(RaceParts& race, std::optional<Unloaded> unloaded = {}) : RaceObject(race), unloaded(unloaded) {}

  int level = 1;
  double normal_speed = 7;
  double run_speed = 7;
  double scooter_speed = 12.6;
  double speed_fade = 0.005;
  State state = State::waiting;
  bool from_cash_machine = false;
  Ref<CashMachine> cash_machine;
  int lesson_wait = 0;
  int escape_counter = 0;
  int escape_timer = 0;
  bool escape_ready = false;
  Ref<Hatch> hatch;
  /// It came out of a hatch, so it is never given another to escape into.
  bool from_hatch = false;
  bool dropping_in = false;
  Ref<Helicopter> copter;
  bool helicopter_waits = false;
  bool caught = false;
  double share = 0;
  Vec2 house;
  bool on_scooter = false;
  Ref<Scooter> scooter;
  int ride_left = 0;
  int ride_length = 0;
  Ref<Junk> junk;
  int kick_countdown = 0;
  bool on_platform = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double prev_speed = 1;

  /// The escape hatch or the helicopter: which, is tossed for.
  void escape();
  /// Places a hatch robber at its hatch, ready to jump out.
  void wait_in(const Ref<Hatch>& inside);
  /// Starts the animation, and the sound that goes with each.
  void play(std::string_view animation, double speed = 1);
  /// The run-off when the level is won.
  void run_off();
  bool has_hatch() const { return static_cast<bool>(hatch) || from_hatch; }
  std::string_view animation() const { return figure.animation(); }

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw(Canvas& canvas) override;

  /// On the road below it, as the segments nearest to its feet have it.
  void place_on_road();
  void sample_ground();
  void follow_ground();
  void leave_play();
  void step_waiting();
  void step_running();
  void step_to_copter();
  void step_to_hatch();
  void step_throwing();
  void step_scooter();
  void step_pulled();
  void step_flying_home();
  void step_running_off();
  void throw_junk(std::string_view turn);
  void run_sound(bool on);
  void scooter_sound(bool on);
  double view_right() const;
  double view_left() const;

  std::optional<Unloaded> unloaded;
  Vec2 flight_start;
  Sound snd_run, snd_throw, snd_cash_machine, snd_scooter_take, snd_scooter, snd_scooter_throw, snd_fly, snd_catch;
};

/// The robbers in play, in the order they were made.
std::vector<Ref<Robber>> robbers_of(World& world);

/// What the robbers of a level are: the least and the most, before they are kept to 1 to 4.
std::pair<int, int> robber_levels(int bar_level);

}  // namespace wf::police
