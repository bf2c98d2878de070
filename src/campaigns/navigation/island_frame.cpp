/*
 * Ends the voyage by moving the island on one stage and going back to the main menu; called in any
 * room but the cabin, it changes nothing.
 */
#include "campaigns/navigation/island_frame.hpp"

#include "core/progress/island.hpp"
#include "core/progress/town.hpp"
#include "core/rooms/room_change.hpp"
#include "core/rooms/room_ids.hpp"
#include "engine/world/world.hpp"

namespace wf {

void island_next_game(World& world) {
  if (!world.in_room(island_rm_g5_cabine)) return;
  world.state<IslandPosition>().advance();
  remove_label(world);
  room_goto_ext_i(world, rm_main_menu, Transition::slide);
}

}  // namespace wf
