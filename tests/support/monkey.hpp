#pragma once

#include <functional>

#include "support/gameplay.hpp"

namespace wf {

/// Lets the monkey loose in a room for 2,000 frames, taking it back in with `enter` whenever it has left, paused or
/// won the game there.
inline void monkey_in(Driver& game, RoomId room, const std::function<void()>& enter) {
  constexpr int frames = 2000;
  constexpr int burst = 50;
  for (int played = 0; played < frames; played += burst) {
    game.monkey(burst);
    game.wait_until([&] { return game.settled(); });
    if (game.in_room(rm_pause)) game.key(Key::back);
    game.wait_until([&] { return game.settled(); });
    if (!game.in_room(room)) enter();
  }
}

}  // namespace wf
