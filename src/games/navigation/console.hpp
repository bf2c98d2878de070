#pragma once

#include <string>
#include <string_view>

#include "core/touch/touchable.hpp"

/// What stands on the console before the child, beside the wheel: the horn, the throttle and the arrows.
namespace wf::navigation {

/// The horn, which sends a boat in the ship's way on.
class Horn final : public mtObj {
 public:
  static constexpr std::string_view known_as = "island_obj_g5_beep";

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
class Throttle final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_g5_lever";

  static constexpr double rest_frame = 11;

  explicit Throttle(std::string variant) : variant(std::move(variant)) {}
  const std::string variant;

  void stop() { pull("action_2"); }
  void start() { pull("action_1"); }

 private:
  void on_create() override;
  void on_animation_end() override;
  void pull(std::string_view animation);
};

/// The arrows on the console, which point the way to steer a while after a barrier shows.
class ConsoleArrows final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_kabina_strelki";

  bool idle = true;
  bool show = false;
  int plays_pointing = 0;  ///< plays since it began to point

 private:
  void on_create() override;
  void check();
  void on_animation_end() override;

  Timer check_timer{this, &ConsoleArrows::check};
};

}  // namespace wf::navigation
