/*
 * Registers two rooms by pairing a room id with the function that fills it; the age gate is a
 * background with its window in front.
 */
#include "services/rooms.hpp"

#include "services/age_gate/age_window.hpp"
#include "services/parental/parental_room.hpp"

namespace wf {
namespace {

void enter_age_gate(World& world) {
  world.create<obj_empty>(ref_centre, 1, loadSprite(world, "background/bg_age_gate.png"));
  world.create<AgeWindow>({512, 287}, -1);
}

}  // namespace

void add_services_rooms(World& world) {
  world.add_room({rm_parental, enter_parental_room});
  world.add_room({rm_age_input, enter_age_gate});
}

}  // namespace wf
