#pragma once

#include "core/hints/scripted_hand.hpp"

/// Scripted hands, ready to run. A game's own kind of hand is named in angle brackets:
/// `helper_dnd<obj_auto_hand>(...)`.
namespace wf {

template <std::derived_from<obj_hand_tr> Hand = obj_hand_tr>
Ref<Hand> helper_custom(World& world, Vec2 at, std::initializer_list<HandAction> actions, Vec2 target = {}) {
  Ref<Hand> hand = world.create<Hand>(at);
  hand->target = target;
  hand->action_list = actions;
  hand->run_hand = true;
  return hand;
}

inline Ref<obj_hand_tr> helper_click(World& world, Vec2 at) {
  using enum HandAction;
  return helper_custom(world, at, {fade_in, press, release, fade_out});
}

/// A tap that is there at once.
inline Ref<obj_hand_tr> helper_click_ms(World& world, Vec2 at) {
  using enum HandAction;
  return helper_custom(world, at, {show_at_once, press, release, fade_out});
}

template <std::derived_from<obj_hand_tr> Hand = obj_hand_tr>
Ref<Hand> helper_dnd(World& world, Vec2 from, Vec2 to) {
  using enum HandAction;
  return helper_custom<Hand>(world, from, {fade_in, press, move, release, fade_out}, to);
}

inline void helper_destroy(World& world, int type = 0) {
  for (obj_hand_tr& hand : world.all<obj_hand_tr>()) {
    if (hand.destroy_type == type) hand.destroy();
  }
}

}  // namespace wf
