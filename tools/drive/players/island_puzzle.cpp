#include "drive/players/players.hpp"
#include "games/puzzles/island/controller.hpp"

namespace wf::players {

void play_island_puzzle(Driver& game) {
  using island_puzzle::DockPuzzle;
  using island_puzzle::IslandPart;
  World& world = game.world();
  const Ref<DockPuzzle> puzzle = game.await<DockPuzzle>();
  while (puzzle && !puzzle->finished) {
    // On a first run the tutor's hand carries the top part in; it is let be.
    Ref<IslandPart> part;
    if (puzzle->tutor_placed && !any_part_held(world)) {
      for (IslandPart& each : world.all<IslandPart>()) {
        if (!each.busy && !each.following() && each.visible && (!part || each.pos.y < part->pos.y)) part = &each;
      }
    }
    const Ref<PartSlot> slot = part ? part->first_slot() : nullptr;
    if (slot && part->pos.y < world.state<Screen>().view().bottom) {
      game.drag(part->pos, slot->pos);
    } else {
      game.wait();
    }
  }
}

}  // namespace wf::players
