#pragma once

#include "core/game_object.hpp"

/// The hand that shows the child, in the ship's cabin, where to tap and which way to swipe.
namespace wf::navigation {

/// A place that a hand points at or starts from; it shows a ring there.
class island_obj_htarget final : public GameObject {
 private:
  void on_create() override;
};

/// Fades in over its marker, taps it or drags from one marker to another, fades out, and asks the cabin for the next
/// hint. While it drags it carries the picture of the marker it started from.
class island_obj_hand final : public GameObject {
 public:
  static constexpr double hand_depth = -120;

  Ref<island_obj_htarget> from;  ///< empty for a tap
  Ref<island_obj_htarget> to;
  /// A tap waits a tenth of it in frames before pressing; a drag moves a tenth of it in px a frame.
  double hand_speed = 200;
  int state = -1;  ///< -1 appearing, 0 ready, 1 showing
  int mode = 0;    ///< 1 a tap, 2 a drag
  bool show = false;
  bool hide = false;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void begin_tap();
  void begin_drag();
  void press();
  void lift_tap();
  void end_tap();
  void slide();
  void lift_drag();

  Sprite open;
  Sprite pressing;
  Timer tap_press{this, &island_obj_hand::press};
  Timer tap_lift{this, &island_obj_hand::lift_tap};
  Timer tap_end{this, &island_obj_hand::end_tap};
  Timer drag_press{this, &island_obj_hand::press};
  Timer drag_start{this, &island_obj_hand::slide};
  Timer drag_lift{this, &island_obj_hand::lift_drag};
};

/// A tap on the target.
Ref<island_obj_hand> island_scr_show_help_self(World& world, const Ref<island_obj_htarget>& target);
/// A drag from start to target.
Ref<island_obj_hand> island_scr_show_help_from(World& world, const Ref<island_obj_htarget>& target,
                                               const Ref<island_obj_htarget>& start);
/// Has the cabin show its next hint after its pause between hints.
void island_scr_set_help(World& world);
/// Calls the hints off for now, lengthens the pause between them and takes every hand away.
void island_scr_reset_help(World& world);

}  // namespace wf::navigation
