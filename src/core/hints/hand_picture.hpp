#pragma once

#include "engine/world/world.hpp"

namespace wf {

/// The frames of `spr_hand`, whose origin is the fingertip.
inline constexpr int hand_open = 0;
inline constexpr int hand_pressing = 1;

/// Gives an instance the look with which every hint hand starts: open, still and not yet faded in.
inline void dress_as_hand(Instance& hand) {
  hand.set_sprite(hand.world().graphics().builtin("spr_hand"));
  hand.figure.frame = hand_open;
  hand.figure.speed = 0;
  hand.alpha = 0;
}

}  // namespace wf
