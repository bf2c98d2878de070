#pragma once

#include <optional>

#include "core/game_object.hpp"

namespace wf {

/// The hint hand of the dock games. It presses where it is made; a tap lifts again, a drag carries along a gentle
/// curve to its end point, taking with it what it was given to carry, and lifts there. It never repeats itself: its
/// owner makes a new one for each hint, and sends it away when the child takes over.
///
///     auto hand = create<island_obj_hnd>(part->pos);
///     hand->type = island_obj_hnd::Type::drug;
///     hand->end_point = slot;
///     hand->callback = {this, &Controller::rearm_hints};
class island_obj_hnd final : public GameObject {
 public:
  enum class Type { click, drug };

  Type type = Type::click;
  std::optional<Vec2> end_point;  ///< where a drag ends; a drag without one only presses and lifts
  std::optional<Vec2> two_point;  ///< a point that a drag passes through
  std::optional<Path> path;       ///< its way, built when the drag starts unless it was given one
  Ref<Instance> drug_obj;         ///< carried along the drag, on a copy of the hand's way from where it stands
  bool change_drug_depth = true;  ///< the carried thing is drawn just behind the hand in the middle of the way
  Callback click_ev;              ///< a tap presses
  Callback callback_ev;           ///< it has lifted again, after its tap or its drag
  /// The carried thing sets off; at the end of the way it is pressed and let go there, as if by a finger.
  Callback start_path_ev;
  Callback drop_ev;

  /// The child has taken over. A hand that stands at its end point is let finish its lift.
  void dismiss();

  static constexpr double path_speed = 15;

 private:
  enum class Phase { waiting, pressing, pressed, dragging, lifting, fading };

  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& /*canvas*/) override {}
  void on_draw_end(Canvas& canvas) override { draw_self(canvas); }

  void act();
  void start_drag();
  void arrive();
  void let_carried_go();

  Phase phase = Phase::waiting;
  Timer until_press{this, [this] { phase = Phase::pressing; }};
  Timer until_act{this, &island_obj_hnd::act};
  Timer until_lift{this, [this] { phase = Phase::lifting; }};
};

}  // namespace wf
