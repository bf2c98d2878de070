/*
 * Ties the boat's progress to its animations: the end of the swim in reports the boat docked, and
 * the end of the swim out reports it gone.
 */
#include "games/fuelling/island/boat.hpp"

#include <fmt/format.h>

#include "games/fuelling/island/controller.hpp"
#include "games/fuelling/island/played_together.hpp"

namespace wf::fuelling {

std::string boat_file(std::string_view boat, std::string_view file) {
  return fmt::format("island_game/boats/animation/{}/{}", boat, file);
}

void FuelledBoat::on_create() {
  set_sprite(loadSprite(boat_file(game->boat, game->boat + "_dock_1.json"), "spr_boat_animation"));
}

void FuelledBoat::play(std::string_view animation) { play_together(*this, cap, animation); }

void FuelledBoat::on_animation_end() {
  const std::string_view playing = figure.animation();
  if (playing == "dock_swimin_3") {
    // Comes before the report, because docked() goes by the animation that is playing.
    play("dock_idle_3");
    return game->boat_docked();
  }
  if (playing == "dock_swimout_3") {
    hold_together(*this, cap, true);
    game->boat_gone();
  }
}

}  // namespace wf::fuelling
