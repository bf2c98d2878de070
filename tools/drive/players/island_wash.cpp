#include "drive/players/players.hpp"
#include "games/wash/island/arm.hpp"

namespace wf::players {
namespace {

using island_wash::WashArm;

constexpr int rows = 9;
constexpr int passes = 4;
constexpr int sweep_frames = 14;
/// Where the finger takes hold of an arm at rest: where the hint hand presses.
constexpr Vec2 hold_at{900, 268};

/// Sweeps the arm right and left over the boat, a little lower each time, until its work is done.
void work(Driver& game, const Ref<WashArm>& arm) {
  const island_wash::ArmTraits& traits = arm->traits;
  const double grip = hold_at.x - arm->pos.x;
  const double top = arm->finger_top(), bottom = arm->finger_bottom();
  game.down(hold_at - Vec2{0, arm->raised_by()});
  for (int sweep = 0; sweep < rows * passes && arm && !arm->out; ++sweep) {
    // Each pass goes down the rows halfway between the last pass's, so that nothing is missed twice.
    const double row = (sweep % rows + (sweep / rows % 2) * 0.5) / rows;
    const double y = top + (bottom - top) * row;
    const double from = sweep % 2 ? traits.min_x : traits.max_x;
    const double to = sweep % 2 ? traits.max_x : traits.min_x;
    game.glide({from + grip, y}, 4);
    game.glide({to + grip, y}, sweep_frames);
  }
  game.up();
}

}  // namespace

void island_wash(Driver& game) {
  while (game.in_room(island_rm_gm_wash)) {
    // On a first wash each arm first shows itself at work; that is let be.
    const auto arm = game.world().find<WashArm>();
    if (arm && arm->ready() && !arm->following() && std::abs(arm->pos.x - arm->traits.rest_x) < 2) {
      work(game, arm);
    } else {
      game.wait();
    }
  }
}

}  // namespace wf::players
