#pragma once

namespace wf {

class World;

/// What remote configuration may change. Each holds a valid value from start-up on.
struct RemoteValues {
  double priority_update = 0;        ///< other than 0: the store's update prompt is the immediate one
  double menu_lock = 1;              ///< 1: the town's areas are opened with coins
  double first_inter_timeout = 300;  ///< seconds of a run before its first interstitial
  double change_place = 2;           ///< 1: a new player gets the service and repair rooms swapped
  bool remote_init = false;          ///< a fetch has succeeded
};

/// Whether the town's areas, zones and events wait for "menu_unlock_stage".
bool areas_locked(World& world);
/// Whether the service and repair buildings have swapped their rooms, icons and rewards for this player.
bool places_swapped(World& world);

}  // namespace wf
