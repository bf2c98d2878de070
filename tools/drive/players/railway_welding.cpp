/*
 * Works through the welding room by looking its objects up anew each round: a resting tool is led
 * over the damage, and otherwise an empty sprayer is given a bulb that fits.
 */
#include "drive/players/players.hpp"
#include "games/workshop/welding/bulbs.hpp"
#include "games/workshop/welding/damage_layer.hpp"
#include "games/workshop/welding/tools.hpp"

namespace wf::players {

void railway_welding(Driver& game) {
  using namespace welding;
  while (game.in_room(rm_game_welding)) {
    const auto tool = game.world().find<WeldingTool>();
    const auto damage = game.world().find<DamageLayer>();
    const auto sprayer = game.world().find<Sprayer>();
    if (tool && damage && tool->at_rest() && !tool->leaving()) {
      game.down(tool->pos);
      // The loop walks a copy, since the game runs on during each glide and the list may change
      // meanwhile.
      for (const Sample& sample : std::vector(damage->samples)) {
        if (!tool || !tool->md) break;
        // Puts the tip, not the tool's pos, on the sample.
        game.glide(sample.at - tool->tip_offset(), 6);
      }
      game.up();
      continue;
    }
    if (sprayer && !sprayer->loaded && !sprayer->following()) {
      for (const PaintBulb& bulb : game.world().all<PaintBulb>()) {
        if (!bulb.fits() || bulb.following() || bulb.busy) continue;
        game.drag(bulb.pos, sprayer->slot(), 20);
        break;
      }
    }
    game.wait();
  }
}

}  // namespace wf::players
