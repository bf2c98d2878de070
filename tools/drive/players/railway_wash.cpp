#include "drive/players/players.hpp"
#include "games/wash/railway/controller.hpp"

namespace wf::players {
namespace {

using namespace railway_wash;

constexpr int sweep_frames = 30;

/// Sweeps the gun to and fro over the vehicle, each sweep lower than the last, until it is sent away.
void foam(Driver& game, const Ref<FoamGun>& gun, const Rect& vehicle) {
  game.down(gun->pos);
  bool leftward = true;
  for (int sweep = 0; sweep < 12; ++sweep) {
    if (!gun || !gun->md || gun->busy) break;
    const double height = vehicle.top + vehicle.height() * (0.15 + 0.7 * ((sweep * 3) % 8) / 7.0);
    // The foam flies off to the left of the nozzle, so the gun sweeps from right of the vehicle to its middle.
    const double near = vehicle.left + vehicle.width() * 0.45 - FoamGun::nozzle.x;
    const double far = vehicle.right - FoamGun::nozzle.x;
    game.glide({leftward ? far : near, height}, 5);
    game.glide({leftward ? near : far, height}, sweep_frames);
    leftward = !leftward;
  }
  game.up();
}

/// Pulls the tool all the way to the right and back: from wherever it was let go, turned already or not.
void stroke(Driver& game, const StrokeTool& tool) {
  game.down(tool.pos);
  game.glide({StrokeTool::maxx, tool.pos.y}, sweep_frames);
  game.glide({StrokeTool::minx, tool.pos.y}, sweep_frames);
  game.wait(2);
  game.up();
}

bool ready(const Brush& brush) { return !brush.busy && brush.spinning() && !brush.following(); }

bool ready(const WaterSprayer& sprayer) {
  return !sprayer.move_in && !sprayer.move_out && !sprayer.following() && sprayer.mt_enable &&
         sprayer.figure.animation() == "action";
}

}  // namespace

void railway_wash(Driver& game) {
  while (game.in_room(rm_game_wash)) {
    const auto gun = game.world().find<FoamGun>();
    const auto brush = game.world().find<Brush>();
    const auto sprayer = game.world().find<WaterSprayer>();
    const auto vehicle = game.world().find<WashedVehicle>();
    if (gun && !gun->busy && !gun->following() && vehicle) {
      foam(game, gun, vehicle->box());
    } else if (brush && ready(*brush)) {
      stroke(game, *brush);
    } else if (sprayer && ready(*sprayer)) {
      stroke(game, *sprayer);
    } else {
      game.wait();
    }
  }
}

}  // namespace wf::players
