/*
 * Pairs each of the four fuelling rooms with the object that starts its game; the plain railway
 * room gets a picker, which puts the real controller in place.
 */
#include "games/fuelling/rooms.hpp"

#include "games/common/game_room.hpp"
#include "games/fuelling/island/controller.hpp"
#include "games/fuelling/railway/colour.hpp"
#include "games/fuelling/railway/plain.hpp"
#include "games/fuelling/town/controller.hpp"

namespace wf {

void add_fuelling_rooms(World& world) {
  add_game_room<fuelling::obj_g3_control>(world, rm_g3_fueling);
  add_game_room<fuelling::FuellingPicker>(world, rm_game_fueling);
  add_game_room<fuelling::ColourFuelling>(world, rm_game_color_fuel);
  add_game_room<fuelling::BoatFuelling>(world, island_rm_gm_fuel);
}

}  // namespace wf
