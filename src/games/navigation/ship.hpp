#pragma once

#include "games/navigation/cabin.hpp"
#include "games/navigation/console.hpp"
#include "games/navigation/sea.hpp"
#include "games/navigation/targets.hpp"
#include "games/navigation/wheel.hpp"

/// The ship: the cabin the child sits in, its wheel, throttle lever, horn and arrows, and the sea outside. A turn
/// moves the whole sea sideways; the ship's speed makes what lies ahead grow.
namespace wf::navigation {

class Voyage;

class Ship final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_g5_ship";

  static constexpr double top_speed = 0.00105;
  static constexpr double normal_turn = 19;

  CabinRecord cabin_record;
  bool rotate = false;
  double rotate_speed = normal_turn;
  double ship_rotate_speed = normal_turn;
  int rotate_direction = -1;
  double line_speed = 0.85 * top_speed;
  bool move_is = true;
  int free_rotate_direction = -1;
  int free_move_count = 0;
  int free_rotate_size = 150;
  int free_wave_count = 0;
  int free_wave_size = 115;
  double speed_wave_animation = 0.05;

  Ref<Cabin> cabin;
  Ref<ShipWheel> wheel;
  Ref<Horn> beep;
  Ref<Throttle> lever;

  /// 1 steers left and moves the sea right; -1 the other way. Nothing while a turn is under way.
  void turn(int direction);
  /// One frame nearer the target.
  void move(NavigationTarget& target);
  void stop();
  void start();
  /// One frame of carrying a passed target aside and out of view.
  void target_move_out(NavigationTarget& target);
  /// How far one turn moves the sea.
  double get_rotate_width() const { return rotate_speed * rotate_speed; }
  /// The cabin and its controls bob down by a share of d.
  void wave(double d);
  /// Stops the turn's sound, as the wheel comes to rest at the port.
  void silence_turn();
  bool horn_sounding() const;
  void sound_horn();

 private:
  void on_create() override;
  void on_step() override;

  void turn_step();
  void slow_down();
  void speed_up();
  void beep_first_computer();
  void beep_second_computer();
  void play_radio();
  void restart_radio();
  Voyage* controller() const;
  void start_noise();
  static void silence(Ref<obj_snd>& sound);

  Ref<obj_snd> noise;
  Ref<obj_snd> engine;
  Ref<obj_snd> stopping;
  Ref<obj_snd> starting;
  Ref<obj_snd> turning;
  Ref<obj_snd> horn;

  Timer turn_timer{this, &Ship::turn_step};
  Timer braking{this, &Ship::slow_down};
  Timer accelerating{this, &Ship::speed_up};
  Timer first_computer{this, &Ship::beep_first_computer};
  Timer second_computer{this, &Ship::beep_second_computer};
  Timer radio{this, &Ship::play_radio};
};

}  // namespace wf::navigation
