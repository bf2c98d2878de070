#pragma once

#include "core/game_object.hpp"
#include "core/hints/timed_hands.hpp"

namespace wf {

/// What the town games' hint controllers have in common: one hand at a time, and two reasons to hold a hint back.
/// Each game adds its own timers, and says what the hand shows.
class HelpController : public GameObject {
 public:
  static constexpr double idle_seconds = 5;

  Ref<obj_base_hand> hand;
  bool wait = false;         ///< the child is at work
  bool is_tutorial = false;  ///< a demonstration is due or running

  /// The child has taken over: the hand stops, lets go and fades, and calls nobody back. Gives what it was carrying.
  Ref<Instance> stop_hand();
  /// The hand goes on, but without what it was carrying, which it gives.
  Ref<Instance> let_go();
  /// The child has taken `taken` while a hand may be at work: the child is busy now, and the hand stops. Gives what
  /// the hand was carrying if that was something else of the same kind, for the caller to put back.
  template <class Carried>
  Ref<Carried> taken_over(const Instance& taken) {
    wait = true;
    const auto carried = stop_hand().as<Carried>();
    return carried.get() != &taken ? carried : Ref<Carried>();
  }

 protected:
  bool hint_allowed() const { return !wait && !is_tutorial; }
  /// Has that timer fire after the usual idle time.
  void rearm(Timer& hint) const { hint.start(seconds(idle_seconds)); }

  /// Shows a `DragHint` or a `ClickHint` in place of the current hand.
  template <class Hint>
  void show_hand(Vec2 at, const Hint& hint) {
    hand.destroy();
    hand = hand_builder(world(), at, hint);
  }

  void on_destroy() override { hand.destroy(); }
};

}  // namespace wf
