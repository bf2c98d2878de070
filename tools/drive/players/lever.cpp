/*
 * Finds a lever that can be pulled and drags it from corner to corner with one unbroken touch,
 * which ends when the lever is gone or no longer held.
 */
#include "drive/players/lever.hpp"

namespace wf::players {

Ref<obj_lever> await_lever(Driver& game, int max) {
  Ref<obj_lever> lever;
  const auto ready = [&] {
    lever = game.world().find<obj_lever>();
    return lever && lever->state == obj_lever::State::ready && !lever->following();
  };
  game.wait_until(ready, max, "a lever to pull");
  return lever;
}

void trace_lever(Driver& game) {
  constexpr int frames_per_stretch = 6;
  constexpr int patience = 100;  // frames
  const Ref<obj_lever> lever = await_lever(game);
  game.down(lever->pos);
  while (lever && lever->md) {
    const Vec2 corner = lever->segment_end();
    game.glide(corner, frames_per_stretch);
    // Until segment_end() changes, the next round would only glide to the same corner again.
    game.wait_until([&] { return !lever || !lever->md || lever->segment_end() != corner; }, patience,
                    "the lever to reach its corner");
  }
  game.up();
  // A lever still in the ready state after the drag never reached its goal.
  if (lever && lever->state == obj_lever::State::ready) game.fail("the lever slipped from the finger");
}

}  // namespace wf::players
