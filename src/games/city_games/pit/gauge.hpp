#pragma once

#include "core/game_object.hpp"

namespace wf::city_games {

/// The round gauge whose needle the child stops. Its position is the needle's foot, and its angle the needle's.
class obj_reaction_click_indicator final : public GameObject {
 public:
  static constexpr int hardest = 3;
  static constexpr double min_correct_angle = -23;
  static constexpr double max_correct_angle = 25;

  explicit obj_reaction_click_indicator(double rest_x) : rest_x(rest_x) {}

  Callback on_arrived;
  int difficulty_lvl = 1;  ///< from 1 to `hardest`: how fast the needle swings
  bool stop = false;       ///< the needle is held

  Vec2 dial_centre() const;
  bool in_good_window() const { return angle >= min_correct_angle && angle <= max_correct_angle; }

  void slide_in();
  /// It removes itself once it is out of sight.
  void slide_out() { state = State::leaving; }
  void start_shaking() { state = State::shaking; }
  void stop_shaking();
  /// Makes the swing that many levels faster or slower. The needle will go on from the angle at which it stands.
  void change_difficulty(int levels);

 private:
  enum class State { waiting, arriving, in_place, shaking, leaving };

  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void move_dial();
  void swing();

  double rest_x;
  State state = State::waiting;
  double phase = 0;  ///< of the swing, in radians
  double shakePhaseX = 0;
  Sprite dial_back;
  Sprite dial_front;
  Sound snd_arrow;
};

}  // namespace wf::city_games
