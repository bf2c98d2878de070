#pragma once

#include <functional>

#include "support/gameplay.hpp"

namespace wf {

/// Lets the monkey loose in a railway game for 2,000 frames, taking it back into the game whenever it has left,
/// paused or won it.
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

/// Pauses with the back key while a finger may be down, lifts it, and goes on.
inline void pause_and_go_on(Driver& game) {
  const RoomId room = game.world().room().id;
  game.key(Key::back);
  game.until(rm_pause);
  game.lift_all();
  game.wait(30);
  game.key(Key::back);
  game.until(room);
}

}  // namespace wf
