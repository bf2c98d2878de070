/*
 * Plays the wash until its room is left, looking afresh each round for a pistol or a running rail
 * tool that is not following. Each is worked with one press, some glides and a release.
 */
#include "drive/players/players.hpp"
#include "games/wash/town/controller.hpp"
#include "games/wash/town/tools/pistol.hpp"
#include "games/wash/town/tools/rail_tools.hpp"

namespace wf::players {
namespace {

using namespace wash;

constexpr int sweep_frames = 30;

/// Lazy sweeps from side to side, each lower than the last.
void foam(Driver& game, const Ref<FoamPistol>& pistol) {
  game.down(pistol->pos);
  bool leftward = true;
  for (const double height : {170, 290, 410, 230, 350}) {
    // The pistol can go or finish during a sweep, so it is checked before each one; leaving by
    // break still lifts the finger below.
    if (!pistol || !pistol->md || pistol->finish) break;
    // The short glide sets the height: the first sweep runs from 920 to 300 at 170, the next from
    // 300 to 920 at 290.
    game.glide({leftward ? 920.0 : 300.0, height}, 5);
    game.glide({leftward ? 300.0 : 920.0, height}, sweep_frames);
    leftward = !leftward;
  }
  game.up();
}

void pull(Driver& game, const RailTool& tool) {
  const double end = tool.stage == RailTool::Pass::out ? RailTool::rail_end : RailTool::rail_start;
  game.down(tool.pos);
  game.glide({end, tool.pos.y}, sweep_frames);
  game.wait(2);
  game.up();
}

}  // namespace

void town_wash(Driver& game) {
  while (game.in_room(rm_wash)) {
    const auto pistol = game.world().find<FoamPistol>();
    const auto rail_tool = game.world().find<RailTool>();
    if (pistol && !pistol->following()) {
      foam(game, pistol);
    } else if (rail_tool && rail_tool->running() && !rail_tool->following()) {
      pull(game, *rail_tool);
    } else {
      game.wait();
    }
  }
}

}  // namespace wf::players
