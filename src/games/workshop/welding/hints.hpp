#pragma once

#include "core/game_object.hpp"
#include "core/hints/timed_hands.hpp"

namespace wf::welding {

class Sprayer;
class WeldingTool;

/// A hand that points at the crack from above, or from below under a banner at the top; it may bob.
class PointingHand final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_w_helper_pointer";

  bool bobbing = false;
  /// Goes after that long.
  void vanish_after(double time) { until_gone.start(seconds(time)); }

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void vanish() { destroy(); }

  Vec2 rest;
  bool going_down = false;
  double opacity = 0;
  Timer until_gone{this, &PointingHand::vanish};
};

/// Shows the child what to do: on the first visit a hand carries the torch and the right bulb once; afterwards a
/// hand shows the way after a while without work.
class HintController final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_w_helper";

  static constexpr double first_wait = 7;
  static constexpr double later_wait = 9;

  bool first_run = false;  ///< hands show each tool once, before any hint
  /// A tool has come to rest, or the child has let it go.
  void tool_ready(WeldingTool& tool);
  /// The demonstrating hand has let the torch go part of the way along the seam, for the child to weld the rest.
  void handed_over(WeldingTool& tool);
  void bulbs_ready(Sprayer& sprayer);
  /// The child has taken something: no hand now.
  void taken();
  /// The pointing hands go.
  void drop_pointers();

 private:
  void on_create() override;
  void on_destroy() override { hand.destroy(); }
  void demonstrate();
  void hint();
  Ref<PointingHand> point_at_crack(double depth);

  Ref<obj_base_hand> hand;
  Ref<WeldingTool> tool;
  Ref<Sprayer> sprayer;
  std::array<bool, 3> hinted{};  // torch, grinder, bulbs
  std::array<bool, 2> shown{};   // by a hand: torch, grinder
  bool demonstrating = false;
  bool hint_after_hand_over = false;  ///< the next hint is already set, from the hand-over
  Timer until_demonstration{this, &HintController::demonstrate};
  Timer until_hint{this, &HintController::hint};
};

}  // namespace wf::welding
