#pragma once

#include "games/police/race.hpp"

namespace wf::police {

class obj_help_pr;
class obj_race_robber;

/// Where an ad banner at the top middle of the screen would stand, measured from the camera's corner.
Rect banner_from_camera(World& world);

/// A glowing lightning flash above the road. A tap on it sends the police car racing ahead for a moment.
class obj_race_flash final : public RaceObject<mtObj> {
 public:
  bool platform = false;  ///< it hangs over a platform section's jump
  bool helped = false;
  double resting_y = 0;

  /// Hung over a platform: at that height, offering help unless a platform flash was tapped already.
  void hang_over_platform(double height);

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_press() override;
  void on_draw(Canvas& canvas) override;

  void offer_help();

  Ref<obj_help_pr> help;
  double glow_scale = 0.8;
  double glow_alpha = 0.5;
  Rect banner;
  Timer help_timer{this, &obj_race_flash::offer_help};
};

/// A ramp that lies flat in the road until the child taps it; raised, it launches the car into a leap.
class obj_race_tramplin final : public RaceObject<mtObj> {
 public:
  bool active = false;
  bool helped = false;
  Body body;

  /// Raised by a tap: a wedge that the car drives up, if it is chasing.
  void raise();

 private:
  void on_create() override;
  void on_destroy() override;
  void on_room_start() override;
  void on_step() override;
  void on_press() override;
  void on_animation_end() override;
  void on_draw(Canvas& canvas) override;

  void build_body();
  void offer_help();

  bool folded = false;
  Ref<obj_help_pr> help;
  Timer help_timer{this, &obj_race_tramplin::offer_help};
};

/// A kick scooter standing in the road. A running robber goes for it and rides off on it.
class obj_race_samokat final : public RaceObject<> {
 public:
  explicit obj_race_samokat(bool droped = false) : droped(droped) {}

  Ref<obj_race_robber> robber;
  const bool droped;  ///< thrown away: only scenery now

 private:
  void on_create() override;
  void on_step() override;
};

/// A cash machine from which a robber breaks out with a bag of coins.
class obj_race_bankomat final : public RaceObject<> {
 private:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

/// The ramp nearest to a point.
Ref<obj_race_tramplin> nearest_ramp(World& world, Vec2 point);

}  // namespace wf::police
