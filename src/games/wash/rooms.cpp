/*
 * Registers the town, railway and island washes with the world, pairing each controller type with
 * the id of its room.
 */
#include "games/wash/rooms.hpp"

#include "games/common/game_room.hpp"
#include "games/wash/island/controller.hpp"
#include "games/wash/railway/controller.hpp"
#include "games/wash/town/controller.hpp"

namespace wf {

void add_wash_rooms(World& world) {
  add_game_room<wash::CarWash>(world, rm_wash);
  add_game_room<railway_wash::WashPicker>(world, rm_game_wash);
  add_game_room<island_wash::BoatWash>(world, island_rm_gm_wash);
}

}  // namespace wf
