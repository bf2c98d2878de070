#pragma once

#include <vector>

#include "games/police/race.hpp"

namespace wf::police {

class HelpHand;

/// A spanner button that floats over the police car while it is damaged, ringed by a gauge that runs from green to
/// red. Each tap mends one point of damage; holding it down mends the rest.
class RepairButton final : public RaceObject<mtObj> {
 public:
  static constexpr std::string_view known_as = "obj_race_btn_repair";

  static constexpr int most_damage = 5;

  explicit RepairButton(RaceParts& race, Ref<PoliceCar> car) : RaceObject(race), car(std::move(car)) {}

  int damage = 0;
  double fill_target = 0;
  double fill = 0;  ///< the damage shown, 0 to 1: it lowers every speed of the car
  bool emptying = false;
  double mending = 0;
  Sound snd_repair;

  /// A piece of junk has hit the car.
  void take_hit();
  /// The repair is done: the car is whole again.
  void finish_repair();
  /// The station mends it all at once.
  void repair_at_station();
  /// Offers the hand on itself in that many frames.
  void call_for_help(int frames) { help_timer.start(frames); }

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;

  void offer_help();

  static constexpr int click_need = 3;
  Ref<PoliceCar> car;
  Ref<HelpHand> help;
  bool helped = false;
  int hold_counter = 0;
  double glow = 0.5;
  double glow_step = 0.05;
  std::vector<Vec2> ring;
  std::vector<Vec2> pie;
  Timer help_timer{this, &RepairButton::offer_help};
};

/// The points around the border of a ring picture of that size, clockwise from the top, at equal steps of angle.
std::vector<Vec2> ring_path(Vec2 size);

}  // namespace wf::police
