#pragma once

#include "interface/pause/pause.hpp"
#include "support/gameplay.hpp"

namespace wf::city_games {

/// Pauses with the back key while a finger is down, lifts the finger, and goes on.
inline void pause_in_mid_touch(Driver& game) {
  const RoomId room = game.world().room().id;
  game.key(Key::back);
  game.until(rm_pause);
  game.up();
  game.wait(30);
  game.tap(game.await<obj_pBack>()->pos);
  game.until(room);
}

}  // namespace wf::city_games
