#pragma once

#include <string>

#include "core/touch/touchable.hpp"
#include "games/navigation/targets.hpp"

/// The ship: the cabin the child sits in, its wheel, throttle lever, horn and arrows, and the sea outside. A turn
/// moves the whole sea sideways; the ship's speed makes what lies ahead grow.
namespace wf::navigation {

class island_obj_g5_control;

/// What tells the two cabins apart: the pictures, and the sounds that each plays.
struct CabinRecord {
  std::string variant;     ///< "1" the wooden cabin, "2" the metal one
  double computer_period;  ///< seconds between the first computer's beeps; 0 for none
  std::string turn_sound;
  std::string signal_sound;
  double radio_period;  ///< seconds between the radio's chatter; 0 for none
};
/// The cabin of a boat, by its short name ("g5").
const CabinRecord& cabin_of(std::string_view short_name);

/// One of the two seas, 1400 px wide, with its waves and its band of haze on the horizon.
class island_obj_g5_sea final : public GameObject {
 public:
  static constexpr double width = 1400;

  Ref<island_obj_game_static_anim> sea_wave;
  Ref<island_obj_game_static_anim> sea_fog;

  /// It and its layers move sideways together.
  void shift(double dx);

 private:
  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

class island_obj_g5_cabine final : public GameObject {
 public:
  explicit island_obj_g5_cabine(std::string variant) : variant(std::move(variant)) {}
  const std::string variant;

 private:
  void on_create() override;
};

/// Spins with every turn, and jerks when the child swipes the wrong way.
class island_obj_g5_wheel final : public GameObject {
 public:
  island_obj_g5_wheel(std::string variant, double rotate_length, int direction)
      : default_rotate_length(rotate_length),
        current_rotate_length(rotate_length),
        rotate_direction(direction),
        variant(std::move(variant)) {}

  bool rotate = false;  ///< while it spins no swipe is judged
  double default_rotate_speed = 1.1;
  double current_rotate_speed = 1.1;
  double default_rotate_length;
  double current_rotate_length;
  double rotate_per_alarm = 2 * default_rotate_speed;
  int rotate_direction;

  /// Round with the ship's turn and back.
  void turn();
  /// Towards the direction and back past where it was: with (1, 0.7, 1, 10) it ends 21 degrees the other way.
  void wrong_turn(int direction, double speed, double length, double default_length);

 private:
  void on_create() override;
  void spin();
  void complain();

  std::string variant;
  Timer spin_step{this, &island_obj_g5_wheel::spin};
  Timer complaint{this, &island_obj_g5_wheel::complain};
};

/// The horn, which sends a boat in the ship's way on.
class island_obj_g5_beep final : public mtObj {
 public:
  bool lt_blink = false;  ///< pulsing, to show the child where to press
  int lt_blink_cnt = 0;   ///< how far through its only pulse it is
  double lt_blink_size = 1;
  bool beep = false;  ///< held down

  void signal();

 private:
  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_click() override { beep = false; }
  void on_animation_end() override;
};

/// The throttle, which moves back as the ship stops and forward as it sets off.
class island_obj_g5_lever final : public GameObject {
 public:
  static constexpr double rest_frame = 11;

  explicit island_obj_g5_lever(std::string variant) : variant(std::move(variant)) {}
  const std::string variant;

  void stop() { pull("action_2"); }
  void start() { pull("action_1"); }

 private:
  void on_create() override;
  void on_animation_end() override;
  void pull(std::string_view animation);
};

/// The arrows on the console, which point the way to steer a while after a barrier shows.
class island_obj_kabina_strelki final : public GameObject {
 public:
  bool idle = true;
  bool show = false;
  int pokaz = 0;  ///< plays since it began to point

 private:
  void on_create() override;
  void check();
  void on_animation_end() override;

  Timer check_timer{this, &island_obj_kabina_strelki::check};
};

class island_obj_g5_ship final : public GameObject {
 public:
  static constexpr double top_speed = 0.00105;
  static constexpr double normal_turn = 19;

  CabinRecord checked_cabine;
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

  Ref<island_obj_g5_cabine> cabine;
  Ref<island_obj_g5_wheel> wheel;
  Ref<island_obj_g5_beep> beep;
  Ref<island_obj_g5_lever> lever;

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
  island_obj_g5_control* controller() const;
  void start_noise();
  static void silence(Ref<obj_snd>& sound);

  Ref<obj_snd> noise;
  Ref<obj_snd> engine;
  Ref<obj_snd> stopping;
  Ref<obj_snd> starting;
  Ref<obj_snd> turning;
  Ref<obj_snd> horn;

  Timer turn_timer{this, &island_obj_g5_ship::turn_step};
  Timer braking{this, &island_obj_g5_ship::slow_down};
  Timer accelerating{this, &island_obj_g5_ship::speed_up};
  Timer first_computer{this, &island_obj_g5_ship::beep_first_computer};
  Timer second_computer{this, &island_obj_g5_ship::beep_second_computer};
  Timer radio{this, &island_obj_g5_ship::play_radio};
};

}  // namespace wf::navigation
