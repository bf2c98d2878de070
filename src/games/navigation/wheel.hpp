#pragma once

#include <string>

#include "core/game_object.hpp"

namespace wf::navigation {

/// Spins with every turn, and jerks when the child swipes the wrong way.
class ShipWheel final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_g5_wheel";

  /// How far it turns for each step of the ship's turn.
  static constexpr double turn_share = 1.1;

  ShipWheel(std::string variant, double rotate_length, int direction)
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
  Timer spin_step{this, &ShipWheel::spin};
  Timer complaint{this, &ShipWheel::complain};
};

}  // namespace wf::navigation
