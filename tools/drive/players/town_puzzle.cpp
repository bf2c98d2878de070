/*
 * Drags the top part to its first slot, over and over, until no part is left, and only waits
 * during a tutorial.
 */
#include "drive/players/players.hpp"
#include "games/puzzles/town/controller.hpp"

namespace wf::players {

void town_puzzle(Driver& game) {
  using namespace puzzles;
  const Ref<TownPuzzle> puzzle = game.await<TownPuzzle>();
  while (const Ref<BarPart> part = top_part(game.world())) {
    if (!puzzle->help_controller->is_tutorial) game.drag(part->pos, part->first_slot()->pos);
    game.wait(5);
  }
}

}  // namespace wf::players
