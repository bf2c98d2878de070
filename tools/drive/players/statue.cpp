/*
 * Repairs the statue by dragging the old one to its trash and then, whenever the controller offers
 * moulds, the right one to the target, until obj_statue_ts appears or the room ends.
 */
#include "drive/players/players.hpp"
#include "games/city_games/statue/repair.hpp"

namespace wf::players {

using namespace city_games;

void play_statue(Driver& game) {
  World& world = game.world();
  const auto repair = game.await<obj_statue_controller>();
  while (game.in_room(rm_statue_repair) && !world.exists<obj_statue_ts>()) {
    const auto old = world.find<obj_statue_old>();
    if (old && !old->following()) {
      game.drag(old->pos, old->trash->pos);
    } else if (repair->offering()) {
      game.drag(repair->right_mold->pos, obj_statue_controller::target_point);
    } else {
      game.wait();
    }
  }
}

}  // namespace wf::players
