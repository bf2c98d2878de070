#pragma once

#include "core/game_object.hpp"

namespace wf::island_wash {

/// Shows the drag that works the waiting arm, five seconds after the child last let it be, and again five seconds
/// after each hand has gone. It stands as far from the room's corner as the boat stands from its usual place, and its
/// hands go as much further.
class BoatWashHints final : public GameObject {
 public:
  static constexpr std::string_view known_as = "island_obj_wash_helper_controller";

  static constexpr Vec2 hand_from{900, 268};
  static constexpr Vec2 hand_to = hand_from + Vec2{-300, 170};
  static constexpr double idle_seconds = 5;

  /// Where its hand takes hold of the arm at rest, and where it drags it to.
  Vec2 hand_start() const { return pos + hand_from; }
  Vec2 hand_end() const { return pos + hand_to; }
  /// The next hint comes after the idle time.
  void rearm() { idle.start(seconds(idle_seconds)); }
  /// The child has taken an arm: no hint until it is let go, and a hand still on its way goes.
  void taken();
  bool waiting() const { return idle.running(); }

 private:
  void on_draw(Canvas& /*canvas*/) override {}
  void show_hint();

  Timer idle{this, &BoatWashHints::show_hint};
};

}  // namespace wf::island_wash
