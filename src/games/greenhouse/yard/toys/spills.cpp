#include "games/greenhouse/yard/toys/spills.hpp"

namespace wf::greenhouse {

void obj_cleaning::on_animation_end() {
  if (!playing("action")) return;
  figure.play("idle");
  fly_home();
}

void Spill::on_create() {
  Fixture::on_create();
  // It takes up its whole room from the start, so that it can be wiped while it spreads.
  figure.play(poses[spread]);
  calculate_collison_mask();
  keep_mask();
  show_pose();
}

bool Spill::on_action(obj_interactive_drag& item) {
  if (!dynamic_cast<obj_cleaning*>(&item)) return false;
  item.hand_over();
  item.depth = std::min(item.depth, depth - 1);
  item.figure.play("action");
  figure.play("action_fade");
  return true;
}

void Spill::on_animation_end() {
  if (playing("action")) {
    settle(spread);
  } else if (playing("action_fade")) {
    destroy();
  }
}

}  // namespace wf::greenhouse
