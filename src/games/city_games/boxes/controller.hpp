#pragma once

#include "core/hints/timed_hands.hpp"
#include "games/city_games/boxes/arrow.hpp"

namespace wf::city_games {

/// The boxes game. Four boxes stand in the street; the child drives the mini lift to each with two arrows, and takes
/// it away.
class obj_arrow_controller final : public GameObject {
 public:
  /// The one that drives the lift now.
  obj_arrow& live_arrow() const { return right->greyed() ? *left : *right; }

 private:
  void on_create() override;
  void on_step() override;
  void fade_arrows();
  void show_hint();

  Ref<obj_arrow_control_ts> lift;
  Ref<obj_arrow> left;
  Ref<obj_arrow> right;
  Ref<obj_click_hand> hand;
  Timer hint_timer{this, &obj_arrow_controller::show_hint};
};

}  // namespace wf::city_games
