/*
 * Binds four puzzle rooms to the objects that run them: the town's puzzle, the opener of the
 * railway's puzzle, and the island's single and double dock puzzles.
 */
#include "games/puzzles/rooms.hpp"

#include "games/common/game_room.hpp"
#include "games/puzzles/island/controller.hpp"
#include "games/puzzles/railway/generator.hpp"
#include "games/puzzles/town/controller.hpp"

namespace wf {

void add_puzzles_rooms(World& world) {
  add_game_room<puzzles::TownPuzzle>(world, rm_puzzle);
  add_game_room<railway_puzzle::PuzzleRoomOpener>(world, rm_game_puzzle);
  add_game_room<island_puzzle::SingleDockPuzzle>(world, island_rm_gm_puzzle);
  add_game_room<island_puzzle::DoubleDockPuzzle>(world, island_rm_gm_double_puzzle);
}

}  // namespace wf
