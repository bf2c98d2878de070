#include "app/game.hpp"

#include "core/rooms/room_ids.hpp"
#include "engine/world/world.hpp"
#include "hub/hub.hpp"

namespace wf {
namespace {

/// One line for each feature.
void add_rooms(World& world) { add_hub_rooms(world); }

}  // namespace

void start_game(World& world) {
  add_rooms(world);
  world.start(rm_start);
}

}  // namespace wf
