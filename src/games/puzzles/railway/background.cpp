#include "games/puzzles/railway/background.hpp"

namespace wf::railway_puzzle {

void obj_puzzle_bc::on_create() {
  set_sprite(loadSprite("trains_game/puzzle/rm2_1_puzzle_bg.png", "spr_puzzle_bg"));
  spr_puzzle_bg_1 = loadSprite("trains_game/puzzle/rm2_2_1_gas_station_bg_2_flooring.png", "spr_puzzle_bg_1");
}

void obj_puzzle_bc::on_draw(Canvas& canvas) {
  draw_self(canvas);
  if (draw_doski) canvas.draw(spr_puzzle_bg_1, pos + Vec2{x_right_doski, y_down_doski});
}

}  // namespace wf::railway_puzzle
