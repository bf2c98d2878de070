/*
 * Links services, rewards and game rooms; a room is paid for by finding the service whose game it
 * currently holds.
 */
#include "hub/coins/purse.hpp"

namespace wf::hub {

int reward_of(Service service) { return service == Service::wash ? 15 : service == Service::repair ? 10 : 5; }

RoomId game_of(World& world, Service service) {
  if (service == Service::gas) return rm_g3_fueling;
  if (service == Service::wash) return rm_wash;
  // Unswapped, Service::service leads to the puzzle and repair to the repair game; swapping
  // exchanges the two.
  return (service == Service::service) != places_swapped(world) ? rm_puzzle : rm_g5_repair;
}

void pay_for_game(World& world, RoomId room) {
  for (const Service service : services) {
    if (game_of(world, service) == room) add_coins(world, reward_of(service));
  }
}

}  // namespace wf::hub
