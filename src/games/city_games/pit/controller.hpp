#pragma once

#include "core/hints/timed_hands.hpp"
#include "core/touch/touchable.hpp"
#include "games/city_games/pit/gauge.hpp"
#include "games/city_games/pit/truck.hpp"

namespace wf::city_games {

/// Hears a tap anywhere on the screen.
class obj_reaction_click_mask final : public mtObj {
 public:
  explicit obj_reaction_click_mask(Callback on_tap) : on_tap(std::move(on_tap)) {}

  bool allow_tap = false;

 private:
  void on_step() override { mask = Mask::box(view()); }
  void on_press() override;

  Callback on_tap;
};

/// The pit game. A tap stops the gauge's needle: in the green the truck tips sand into the pit and the needle gets
/// quicker, in the red the gauge shakes and the needle gets slower. Three loads fill the pit.
class obj_reaction_click_controller final : public GameObject {
 private:
  void on_create() override;
  void on_key(Key key) override;

  void judge_tap();
  void reward();
  void refuse();
  void after_filling();
  void after_shake();
  void swing_again();
  void allow_taps();
  void show_hint();

  Ref<obj_reaction_click_indicator> gauge;
  Ref<obj_reaction_click_mask> catcher;
  Ref<obj_pit_repair_ts> truck;
  Ref<obj_click_hand> hand;

  Timer until_gauge_comes{this, [this] { gauge->slide_in(); }};
  Timer until_gauge_goes{this, [this] { gauge->slide_out(); }};
  Timer until_filled{this, &obj_reaction_click_controller::after_filling};
  Timer until_shaken{this, &obj_reaction_click_controller::after_shake};
  Timer until_swing{this, &obj_reaction_click_controller::swing_again};
  Timer until_taps{this, &obj_reaction_click_controller::allow_taps};
  Timer hint_timer{this, &obj_reaction_click_controller::show_hint};
};

}  // namespace wf::city_games
