/*
 * Plays the delivery room by looking both items up anew each round and dragging whichever is
 * ready, the fruit before the sun.
 */
#include "drive/players/players.hpp"
#include "games/city_games/delivery/choose.hpp"
#include "games/city_games/delivery/pick_up.hpp"

namespace wf::players {

using namespace city_games;

void play_delivery(Driver& game) {
  World& world = game.world();
  while (game.in_room(rm_race_to_shop)) {
    const auto fruit = world.find<obj_race_pick_up_item>();
    const auto sun = world.find<obj_race_choose_item>();
    if (fruit && fruit->free()) {
      game.drag(fruit->pos, obj_race_pick_up_item::target_pos);
    } else if (sun && sun->target_item && sun->ready() && sun->waiting()) {
      game.drag(sun->pos, world.find<obj_race_choose_anm>()->pos);
    } else {
      game.wait();
    }
  }
}

}  // namespace wf::players
