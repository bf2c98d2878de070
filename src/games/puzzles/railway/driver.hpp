#pragma once

#include "campaigns/railway/walking_driver.hpp"
#include "core/game_object.hpp"

namespace wf::railway_puzzle {

/// The driver who walks up to the finished vehicle from the edge of the screen, climbs aboard, waves and is gone.
class BoardingDriver final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_vodila";

  static constexpr double speed_val = 4;
  static constexpr double walking_speed = speed_val * 1.8;  ///< pixels a frame

  bool run = false;          ///< walking
  bool right_start = false;  ///< he comes from the right, facing left
  double x_finish = 512;     ///< where he stops

 private:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

  void arrive();

  Ref<obj_snd> steps_sound;  ///< his footsteps
};

/// Sets a driver walking from `start_x` along the ground at `y` to `finish_x`, in that skin. One who stops beyond 550
/// comes from the right whatever the start.
Ref<BoardingDriver> vodila_create(World& world, double start_x, double y, double finish_x,
                                  std::string_view skin = "worker");
Ref<BoardingDriver> vodila_create(World& world, const WalkingDriver& driver);

}  // namespace wf::railway_puzzle
