/*
 * Turns remote numbers into yes-or-no answers; a swap also needs the player's own saved mark, so
 * the remote 1 is not enough.
 */
#include "services/remote/remote_values.hpp"

#include "core/saves/saves.hpp"
#include "engine/world/world.hpp"

namespace wf {

bool areas_locked(World& world) { return world.state<RemoteValues>().menu_lock == 1; }

bool places_swapped(World& world) {
  return world.state<RemoteValues>().change_place == 1 &&
         world.state<Saves>().user_data.get(keys::new_ab_change_pl_user) == 1;
}

}  // namespace wf
