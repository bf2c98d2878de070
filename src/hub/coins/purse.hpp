#pragma once

#include "hub/map/service.hpp"
#include "hub/progress.hpp"

namespace wf::hub {

inline int stored_coins(World& world) { return user_data(world).get(keys::coin_cnt); }
/// Changes the stored count, and saves it along with whatever else was set in the user data.
inline void add_coins(World& world, int coins) { user_data(world).store(keys::coin_cnt, stored_coins(world) + coins); }

/// The count that the town shows. It lags behind the stored one until flying coins have carried the difference.
struct ShownCoins {
  explicit ShownCoins(World& world) : cur_coin_cnt(stored_coins(world)) {}

  double cur_coin_cnt;
};

inline double& shown_coins(World& world) { return world.state<ShownCoins>().cur_coin_cnt; }
inline double coins_not_shown(World& world) { return stored_coins(world) - shown_coins(world); }

/// What a visit to that place pays, whichever game it holds.
int reward_of(Service service);
RoomId game_of(World& world, Service service);
/// Pays for the town game of that room; nothing for any other room.
void pay_for_game(World& world, RoomId room);

}  // namespace wf::hub
