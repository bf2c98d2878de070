#pragma once

#include "games/police/race.hpp"
#include "games/police/text.hpp"

namespace wf::police {

/// The police level's badge and a bar of the robbers caught in this level out of those it needs. When it fills, the
/// level is won and the station is laid ahead. It shrinks to keep clear of an ad banner at the top of the screen.
class ProgressBar final : public RaceObject<> {
 public:
  static constexpr std::string_view known_as = "obj_race_progress";

  static constexpr Vec2 bar_size{271, 46};

  /// `on_won` lays the station ahead, when the level's catches are complete.
  ProgressBar(RaceParts& race, Callback on_won) : RaceObject(race), on_won(std::move(on_won)) {}

  int level = 1;
  int catches = 0;
  int catches_needed = 2;
  double fill_target = 0;
  double fill = 0;
  bool emptying = false;
  double bar_scale = 1;
  bool won = false;  ///< the level's catches are complete; it never counts a second win
  Vec2 start;        ///< of its middle, in the fixed view; the controller adds the camera's offset

  /// A star has brought one more catch.
  void add_catch();
  /// The race is over: one level up, saved at once, and the bar empties.
  void level_up();

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void fit_beside_banner();
  void place();

  bool pulsing = false;
  double pulse = 0;
  double pulse_direction = 1;
  int pulse_count = 0;
  double banner_left = 512;
  Callback on_won;
  Sprite badge, bar_back, bar_fill;
  Sound snd_add, snd_level_up;
  OutlinedText number;
};

/// The level of the race: its bar's, or 1 before the race has one.
int level_of(const RaceParts& race);

}  // namespace wf::police
