/*
 * Drags the current tool to its first unfinished spot until the repair room is left.
 */
#include "drive/players/players.hpp"
#include "games/workshop/repair/tools/tool.hpp"

namespace wf::players {

void town_repair(Driver& game) {
  using workshop::RepairTool;
  while (game.in_room(rm_g5_repair)) {
    const auto tool = game.world().find<RepairTool>();
    if (!tool || tool->following()) {
      game.wait();
      continue;
    }
    const Vec2 spot = tool->spots_to_do().front()->pos;
    // Taking off the tip and grip offsets brings the tip to the spot.
    game.drag(tool->pos, spot - tool->build.tip - RepairTool::grip, 20);
  }
}

}  // namespace wf::players
