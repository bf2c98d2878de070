#pragma once

#include "games/police/race.hpp"

namespace wf::police {

class HelpHand;
class Robber;

/// Where an ad banner at the top middle of the screen would stand, measured from the camera's corner.
Rect banner_from_camera(World& world);

/// Something glowing over the road that the child taps, as the flash and the tunnel sign are: it pulses, keeps clear of
/// an ad banner, and offers a hand as the car comes near.
class RaceTapTarget : public RaceObject<mtObj> {
 public:
  using RaceObject::RaceObject;

  bool helped = false;

 protected:
  void on_create() override;
  void on_destroy() override;
  void on_draw(Canvas& canvas) override;

  /// Stands at `rest`, or just below the banner where it would be under it.
  void keep_clear_of_banner(Vec2 rest);
  /// Puts the hand on it; in the race's lesson also holds the race, pointing from `offset`, until it is tapped.
  void show_help(bool lesson, Vec2 offset);
  virtual void offer_help() = 0;

  Ref<HelpHand> help;
  Timer help_timer{this, [this] { offer_help(); }};

 private:
  double glow_scale = 0.8;
  double glow_alpha = 0.5;
  Rect banner;
};

/// A glowing lightning flash above the road. A tap on it sends the police car racing ahead for a moment.
class Flash final : public RaceTapTarget {
 public:
  static constexpr std::string_view known_as = "obj_race_flash";
  using RaceTapTarget::RaceTapTarget;

  bool platform = false;  ///< it hangs over a platform section's jump
  double resting_y = 0;

  /// Hung over a platform: at that height, offering help unless a platform flash was tapped already.
  void hang_over_platform(double height);

 private:
  void on_create() override;
  void on_step() override;
  void on_press() override;

  void offer_help() override;
};

/// A ramp that lies flat in the road until the child taps it; raised, it launches the car into a leap.
class Ramp final : public RaceObject<mtObj> {
 public:
  static constexpr std::string_view known_as = "obj_race_tramplin";
  using RaceObject::RaceObject;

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
  Ref<HelpHand> help;
  Timer help_timer{this, &Ramp::offer_help};
};

/// A kick scooter standing in the road. A running robber goes for it and rides off on it.
class Scooter final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_samokat";

  explicit Scooter(RaceParts& race, bool dropped = false) : RaceObject(race), dropped(dropped) {}

  Ref<Robber> robber;
  const bool dropped;  ///< thrown away: only scenery now

 private:
  void on_create() override;
  void on_step() override;
};

/// A cash machine from which a robber breaks out with a bag of coins.
class CashMachine final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_bankomat";
  using RaceObject::RaceObject;

 private:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

/// The ramp nearest to a point.
Ref<Ramp> nearest_ramp(World& world, Vec2 point);

}  // namespace wf::police
