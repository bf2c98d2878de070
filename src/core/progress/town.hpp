#pragma once

#include <functional>
#include <optional>

#include "core/vehicles/catalogue.hpp"
#include "engine/world/room.hpp"

/// Where the town and its games meet. Neither includes the other.
namespace wf {

enum class EnterMode { tap, move_car, car_change };

/// What the town tells a game as it sends the child in, and what the game leaves for the town.
struct TownVisit {
  std::optional<VehicleType> current_machine;  ///< none when the building site was opened by its label
  EnterMode enter_mode = EnterMode::tap;
  std::optional<int> cur_menu_event;      ///< the row of the map event being played
  bool green_house_reward_coins = false;  ///< the town still has to show the finished house's reward
  int game_stage = 0;                     ///< of the return button
  bool help_destr = false;                ///< once set, the town games' help hands remove themselves
};

/// Frames for which each building's entrances stay closed after a visit.
struct EntersFrozen {
  int gas = 0;
  int wash = 0;
  int repair = 0;
  int service = 0;
};

/// The town camera's zoom: its view is the game area times this. Dialogs over the town scale by it.
struct TownZoom {
  double menu_zoom_size = 1;
};

/// The town's side of the two calls below.
struct TownRewards {
  std::function<void(World&, RoomId)> add_coins_after_game;
  std::function<void(World&)> remove_label;
};

/// Pays the coins for the town game of this room.
void add_coins_after_game(World& world);
/// Completes the map event being played and pays its coins; nothing when there is none.
void remove_label(World& world);

/// How many stages of a building site are finished. The green house is site 0.
int get_progress(World& world, int house = 0);
/// Raises that number and saves it. It never goes down.
void set_progress(World& world, int house, int stage);
/// The vehicle that the site's next stage needs; none once it is finished.
std::optional<VehicleType> get_machine_by_progress(World& world, int house = 0);

}  // namespace wf
