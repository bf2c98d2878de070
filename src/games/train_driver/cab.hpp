#pragma once

#include <string>

#include "core/touch/touchable.hpp"

/// What the train driver's cab is made of: the view through the windscreen, the cab around it, the throttle lever
/// and the two buttons that choose the way at the fork.
namespace wf::driver {

class DrivingController;

/// A picture of the scene. The view through the windscreen is played at the train's speed while it is `movable`;
/// the cab stands still around it.
class ScenePicture final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_driver_entity";
  explicit ScenePicture(Ref<DrivingController> controller) : controller(std::move(controller)) {}

  bool is_main_anim = false;  ///< the view, whose animations the game follows
  bool movable = false;       ///< played at the train's speed

 private:
  void on_animation_end() override;

  Ref<DrivingController> controller;
};

/// The throttle: the further right it is pushed, the faster the train goes. It stays where it is let go.
class Throttle final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_driver_lever";
  static constexpr double travel = 250;

  explicit Throttle(Ref<DrivingController> controller) : controller(std::move(controller)) {}

  double start_x = 0;
  double end_x = 0;
  bool need_stop = false;        ///< the train has reached the fork, and the lever moves by itself
  bool travel_finished = false;  ///< the train stands at the fork, and the lever no longer moves
  bool first_click = false;      ///< the child has taken it once

  bool held() const { return md; }
  bool at_start() const { return pos.x <= start_x; }
  bool at_end() const { return pos.x >= end_x; }
  /// 0 at its start, 100 at its end.
  double percent() const { return (pos.x - start_x) / travel * 100; }
  /// The train has reached the fork: the child's hand comes off it, and it is no longer the child's to move.
  void take_away();

 private:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_release() override;

  Ref<DrivingController> controller;
  double grip = 0;  // from the finger to the lever
};

/// A button that turns the train left or right at the fork.
class TurnButton final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_driver_btn";
  TurnButton(Ref<DrivingController> controller, Sprite idle, Sprite pressed, std::string action)
      : spr_idle(std::move(idle)),
        spr_pressed(std::move(pressed)),
        anim_action(std::move(action)),
        controller(std::move(controller)) {}

  const Sprite spr_idle;
  const Sprite spr_pressed;
  const std::string anim_action;  ///< the turn that it plays
  bool active = false;            ///< a turn is under way
  bool first_click = false;       ///< it has been pressed once
  bool click_by_helper = false;   ///< the game pressed it, to show the child

  /// The child's press, or the game's own when it shows the child which button to press.
  void press(bool by_game);

 private:
  void on_create() override;
  void on_press() override { press(false); }
  void come_up();

  Ref<DrivingController> controller;
  Timer until_up{this, &TurnButton::come_up};
};

}  // namespace wf::driver
