#pragma once

#include "core/hints/timed_hands.hpp"
#include "games/common/lever/lever.hpp"
#include "games/common/lever/panel.hpp"
#include "games/common/lever/settings.hpp"

namespace wf {

/// A lever on its panel, and the hand that shows how to work it. The game that owns it chooses the ways, calls the
/// lever in, and hears when it has been pulled:
///
///     tracing = create<obj_tracing_controller>({}, 0, random().whole(1, lever_ways));
///     tracing->on_lever_done = {this, [this] { tracing->hide_lever(); act(); }};
///     tracing->on_lever_gone = {this, [this] { tracing->replace_way(random().whole(1, lever_ways)); }};
///     tracing->show_lever();
class obj_tracing_controller final : public GameObject {
 public:
  explicit obj_tracing_controller(int pick_way) : first_way(pick_way) {}

  Callback on_lever_pressed;
  Callback on_lever_done;  ///< once, when the lever has reached its goal
  Callback on_lever_gone;  ///< in every frame while a lever that was sent away is out of sight

  TracingSettings minigame_settings;
  Ref<obj_lever_path> path_id;
  Ref<obj_lever> lever_id;  ///< empty for the first two frames of each panel

  /// Calls in the next lever that has not been used: now, or as soon as there is one.
  void show_lever() { lever_wanted = true; }
  /// Sends the lever away. It takes no more touches.
  void hide_lever();
  /// Puts a panel with that way, still hidden, in place of the present one.
  void replace_way(int pick_way);

  /// The next hint comes after so many seconds.
  void expect_hint(double delay = 5) { repeat_help_ext(world(), hint_timer, delay); }
  /// The child is busy: the hand goes, and no other is due.
  void cancel_hint() { destroy_help(hint_timer, hand); }

 private:
  void on_create() override;
  void on_step() override;
  void on_key(Key key) override;
  void show_hint();

  int first_way;
  bool lever_wanted = false;
  Ref<obj_drag_hand> hand;
  Timer hint_timer{this, &obj_tracing_controller::show_hint};
};

}  // namespace wf
