/*
 * Plays the building site by touch: scrolls to the house, traces the lever if nothing is being
 * built yet, waits for the stage to end and taps the back button if it is there.
 */
#include "drive/players/lever.hpp"
#include "drive/players/players.hpp"
#include "games/greenhouse/building/construction.hpp"
#include "games/greenhouse/site/site_control.hpp"
#include "interface/buttons/common_buttons.hpp"

namespace wf::players {

using greenhouse::obj_g4_control;

void scroll_to_house(Driver& game) {
  constexpr double sky = 20;  // above every toy
  constexpr double margin = 160;
  World& world = game.world();
  const Ref<obj_g4_control> site = game.await<obj_g4_control>();
  game.wait_until([&] { return site->is_loaded && !world.exists<obj_screen_locker>() && game.settled(); });
  while (world.camera.left > obj_g4_control::left_border) {
    // Dragging to the right moves the view left. The margin keeps both ends inside the view, where
    // a finger can land.
    game.drag({world.camera.left + margin, sky}, {world.camera.right - margin, sky});
  }
}

void build_house(Driver& game) {
  scroll_to_house(game);
  const auto house = game.world().find<greenhouse::obj_construction>();
  const int stage = house->stage;
  if (!house->finished()) {
    if (!house->building) trace_lever(game);
    // The house may vanish during the wait. That counts as the end too, and is tested first so
    // that `stage` is not read from a missing instance.
    game.wait_until([&] { return !house || house->stage > stage; }, Driver::usual_wait, "the end of the stage");
  }
  game.wait_until([&] { return game.settled(); });
  if (const auto back = game.world().find<obj_btnBack>(); house && back) game.tap(back->pos);
}

}  // namespace wf::players
