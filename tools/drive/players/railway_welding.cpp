#include "drive/players/players.hpp"
#include "games/workshop/welding/stage.hpp"

namespace wf::players {

void railway_welding(Driver& game) {
  using namespace welding;
  while (game.in_room(rm_game_welding)) {
    const auto tool = game.world().find<WeldingTool>();
    const auto damage = game.world().find<obj_w_dm>();
    const auto sprayer = game.world().find<obj_w_pulver>();
    if (tool && damage && tool->at_rest() && !tool->leaving()) {
      game.down(tool->pos);
      for (const Sample& sample : std::vector(damage->col_list)) {
        if (!tool || !tool->md) break;
        game.glide(sample.at - tool->tip_offset(), 6);
      }
      game.up();
      continue;
    }
    if (sprayer && !sprayer->active && !sprayer->following()) {
      for (const obj_w_bulb& bulb : game.world().all<obj_w_bulb>()) {
        if (!bulb.right() || bulb.following() || bulb.busy) continue;
        game.drag(bulb.pos, sprayer->slot(), 20);
        break;
      }
    }
    game.wait();
  }
}

}  // namespace wf::players
