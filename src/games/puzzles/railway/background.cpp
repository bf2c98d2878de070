/*
 * Draws the depot's background and, only while show_boards is set, the floor picture over it,
 * offset from the depot's own place.
 */
#include "games/puzzles/railway/background.hpp"

namespace wf::railway_puzzle {

void Depot::on_create() {
  set_sprite(loadSprite("trains_game/puzzle/rm2_1_puzzle_bg.png", "spr_puzzle_bg"));
  spr_puzzle_bg_1 = loadSprite("trains_game/puzzle/rm2_2_1_gas_station_bg_2_flooring.png", "spr_puzzle_bg_1");
}

void Depot::on_draw(Canvas& canvas) {
  draw_self(canvas);
  if (show_boards) canvas.draw(spr_puzzle_bg_1, pos + Vec2{boards_right, boards_bottom});
}

}  // namespace wf::railway_puzzle
