#pragma once

#include "engine/world/world.hpp"

/// The hands of the town games: each fades in, shows one tap or one drag, fades out and is gone.
///
///     hand = hand_builder(world(), nozzle->pos, DragHint{.target = tank, .on_up = {this, &obj_help::wait_again}});
namespace wf {

/// What happens along a tap. None of it runs once the hand has been destroyed.
struct ClickHint {
  Callback on_show{};  ///< it has faded in
  Callback on_hide{};  ///< it has faded out
  Callback on_down{};
  Callback on_up{};
};

struct DragHint {
  Ref<Instance> drag_instance{};  ///< kept at the fingertip, from the hand's first step to its last
  Vec2 target{};
  Callback on_show{};
  Callback on_hide{};
  Callback on_down{};
  Callback on_up{};
};

class obj_base_hand : public Instance {
 public:
  bool show = true;  ///< clear it to fade the hand out early
  Callback on_show;
  Callback on_hide;
  Callback on_down;
  Callback on_up;

 protected:
  template <class Hint>
  explicit obj_base_hand(const Hint& hint)
      : on_show(hint.on_show), on_hide(hint.on_hide), on_down(hint.on_down), on_up(hint.on_up) {}

  void on_create() override;
  void on_step() override;
  /// What the hand does with its finger down. It ends by starting `until_release`.
  virtual void perform() = 0;

  Timer until_press{this, &obj_base_hand::press};
  Timer until_release{this, &obj_base_hand::release};
  Timer until_fade{this, [this] { show = false; }};

 private:
  void press();
  void release();

  bool is_showed = false;
};

class obj_click_hand final : public obj_base_hand {
 public:
  explicit obj_click_hand(const ClickHint& hint) : obj_base_hand(hint) {}

 private:
  void perform() override;
};

class obj_drag_hand final : public obj_base_hand {
 public:
  explicit obj_drag_hand(const DragHint& hint)
      : obj_base_hand(hint), drag_instance(hint.drag_instance), target(hint.target) {}

  Ref<Instance> drag_instance;  ///< empty it to let go
  Vec2 target;                  ///< read when the hand presses; it is `following` on its way there

 private:
  void on_step() override;
  void perform() override;
};

/// Shows a hand with its fingertip on `at`. With `single`, makes none while a hand of that kind exists.
Ref<obj_click_hand> hand_builder(World& world, Vec2 at, const ClickHint& hint, bool single = true);
Ref<obj_drag_hand> hand_builder(World& world, Vec2 at, const DragHint& hint, bool single = true);

/// Has the next hint come after that many seconds.
void repeat_help_ext(World& world, Timer& hint_timer, double seconds = 5);
/// The child has acted: the hand goes, if there is one, and no other is due.
void destroy_help(Timer& hint_timer, const Ref<obj_base_hand>& hand);

}  // namespace wf
