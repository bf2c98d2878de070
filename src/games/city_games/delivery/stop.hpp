#pragma once

#include "core/game_object.hpp"
#include "core/hints/timed_hands.hpp"

namespace wf::city_games {

class obj_race_controller;

/// A place on the delivery's way where the truck waits.
class Stop : public GameObject {
 public:
  /// Its things stand `offset_x` to the right of their places, for the street to carry them in.
  Stop(Ref<obj_race_controller> journey, double offset_x) : journey(std::move(journey)), offset{offset_x, 0} {}

  /// The street has moved by that much.
  virtual void scroll(Vec2 /*step*/) {}

  void hint_after(double time = 5) { repeat_help_ext(world(), idle_hint, time); }
  /// The child is at work: the hand goes, and no other is due.
  void stop_hints() { destroy_help(idle_hint, hand); }

  /// Whether the hint's hand is holding that piece.
  bool carries(const Instance& piece) const { return hand && hand->drag_instance.get() == &piece; }

  Ref<obj_drag_hand> hand;

 protected:
  virtual void show_hint() {}
  /// Has a hand carry the piece to `target`, let it go there and call `on_up`.
  void demonstrate(Instance& piece, Vec2 target, const Callback& on_up = {});

  Ref<obj_race_controller> journey;
  Vec2 offset;

 private:
  Timer idle_hint{this, &Stop::show_hint};
};

}  // namespace wf::city_games
