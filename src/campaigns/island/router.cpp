/*
 * Leads from one dock game to the next, judging only by the room the world is in. `after` turns
 * that room into a scenario, and `enter_game` writes the scenario's values into the shared
 * `IslandScenario` before it changes the room, so that the next game finds them waiting. `room_of`
 * reads the same scenario without entering anything, which lets the callers look ahead or turn
 * back to town. The stage moves on only when `island_next_game` is called in the cabin.
 */
#include "campaigns/island/router.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/helpers/log.hpp"
#include "core/progress/island.hpp"
#include "core/progress/town.hpp"
#include "core/rooms/room_change.hpp"
#include "engine/math/random.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

// Used only to ask whether a room belongs to the chain. The order of play is decided in `after`,
// so a new game needs an entry in both.
constexpr std::array chain_rooms{island_rm_gm_puzzle, island_rm_gm_double_puzzle, island_rm_gm_fuel, island_rm_gm_wash,
                                 island_rm_g5_cabine};
constexpr int navigation_obstacles = 3;

/// The chain always fuels with three nozzles, the first set of colours and the boat's own count of presses.
constexpr int chain_nozzles = 3;
constexpr int chain_colour_set = 0;

// A missing element throws `std::out_of_range`, and a number where a text belongs throws
// `std::bad_variant_access`. `island_play_scenario` catches both as `std::exception`.
const std::string& text_at(const Scenario& scenario, std::size_t index) {
  if (index >= scenario.size()) throw std::out_of_range("the scenario is too short");
  return std::get<std::string>(scenario[index]);
}

// Scenarios carry their numbers as doubles, and the cast drops any fraction: 3.0 becomes 3.
int number_at(const Scenario& scenario, std::size_t index) {
  if (index >= scenario.size()) throw std::out_of_range("the scenario is too short");
  return static_cast<int>(std::get<double>(scenario[index]));
}

/// The hub again, leaving the island's event and stage as they are.
void back_to_town(World& world) { room_goto_ext_i(world, rm_main_menu, Transition::slide); }

void enter_game(World& world, const Scenario& scenario) {
  IslandScenario& settings = world.state<IslandScenario>();
  const std::string& kind = text_at(scenario, 0);
  if (kind == "puzzle") return room_goto_ext(world, island_rm_gm_puzzle, Transition::none);
  if (kind == "double_puzzle") return room_goto_ext(world, island_rm_gm_double_puzzle, Transition::none);
  if (kind == "fuel") {
    // All values are read before the first is stored, so a scenario that is too short, such as
    // {"fuel", 3}, throws at index 2 and leaves the settings untouched.
    const int nozzles = number_at(scenario, 1);
    const int colour_set = number_at(scenario, 2);
    // The chain's own {"fuel", 3, 0} has three elements, so `presses` becomes -1.
    const int presses = scenario.size() > 3 ? number_at(scenario, 3) : -1;
    settings.fuel_pistol_cnt = nozzles;
    settings.colour_set = colour_set;
    settings.fuel_tap_cnt = presses;
    return room_goto_ext_i(world, island_rm_gm_fuel, Transition::slide);
  }
  if (kind == "wash") {
    // Only the length counts: {"wash"} alone gives the short wash, and any second element,
    // whatever its value, gives the long one.
    settings.short_wash = scenario.size() <= 1;
    return room_goto_ext_i(world, island_rm_gm_wash, Transition::slide);
  }
  if (kind == "navigation") {
    settings.navigation_ppk_info = scenario.size() > 1 ? text_at(scenario, 1) : std::string();
    return room_goto_ext_i(world, island_rm_g5_cabine, Transition::slide);
  }
}

// The cabin and rooms outside the chain give an empty scenario. After the wash each call draws a
// new level from the world's random numbers, so two calls may return different obstacles.
Scenario after(World& world, RoomId room) {
  if (room == island_rm_gm_puzzle || room == island_rm_gm_double_puzzle) {
    return {"fuel", double(chain_nozzles), double(chain_colour_set)};
  }
  if (room == island_rm_gm_fuel) return {"wash"};
  if (room == island_rm_gm_wash) return {"navigation", random_navigation_level(world.random())};
  return {};
}

// An empty scenario, one that starts with a number, or an unknown kind gives no room. The names
// here must match the kinds in `enter_game`, or the look ahead and the real entry would disagree.
std::optional<RoomId> room_of(const Scenario& scenario) {
  if (scenario.empty() || !std::holds_alternative<std::string>(scenario.front())) return std::nullopt;
  const std::string& kind = std::get<std::string>(scenario.front());
  for (const auto& [name, room] :
       {std::pair{"puzzle", island_rm_gm_puzzle}, std::pair{"double_puzzle", island_rm_gm_double_puzzle},
        std::pair{"fuel", island_rm_gm_fuel}, std::pair{"wash", island_rm_gm_wash},
        std::pair{"navigation", island_rm_g5_cabine}}) {
    if (kind == name) return room;
  }
  return std::nullopt;
}

}  // namespace

bool is_island_room(RoomId room) { return std::ranges::find(chain_rooms, room) != chain_rooms.end(); }

RoomId island_puzzle_room(World& world) {
  return island_has_double_puzzle(world) ? island_rm_gm_double_puzzle : island_rm_gm_puzzle;
}

std::optional<RoomId> next_room_island(World& world) {
  const RoomId room = world.room().id;
  // The cabin belongs to the chain, but `after` has nothing to follow it, so it must be answered
  // before the general case.
  if (room == island_rm_g5_cabine) return rm_main_menu;
  if (!is_island_room(room)) return std::nullopt;
  const Scenario next = after(world, room);
  return room_of(next);
}

void island_next_game(World& world) {
  const RoomId room = world.room().id;
  if (!is_island_room(room)) return;
  if (room == island_rm_g5_cabine) {
    world.state<IslandPosition>().advance();
    remove_label(world);
    return room_goto_ext_i(world, rm_main_menu, Transition::slide);
  }
  // The scenario is made once and used for both the check and the entry, so the level that was
  // drawn is the level that is played.
  const Scenario next = after(world, room);
  // A game that this build has not got would leave the child in a room whose game is over.
  if (const auto entered = room_of(next); entered && !world.room_named(entered->name)) {
    dlog(world, fmt::format("the island has no room {}, and goes back to town", entered->name));
    return back_to_town(world);
  }
  island_play_scenario(world, next);
}

void island_play_scenario(World& world, const Scenario& scenario) {
  try {
    // An empty scenario also ends in town, because reading its kind at index 0 throws.
    enter_game(world, scenario);
  } catch (const std::exception&) {
    back_to_town(world);
  }
}

// Answers by asking what the game before this room hands on. Both puzzles hand on the same
// fuelling scenario, so the single one stands for either.
Scenario island_scenario_for(World& world, RoomId room) {
  if (room == island_rm_gm_puzzle) return {"puzzle"};
  if (room == island_rm_gm_double_puzzle) return {"double_puzzle"};
  if (room == island_rm_gm_fuel) return after(world, island_rm_gm_puzzle);
  if (room == island_rm_gm_wash) return after(world, island_rm_gm_fuel);
  if (room == island_rm_g5_cabine) return after(world, island_rm_gm_wash);
  return {};
}

bool enter_island_stage(World& world, RoomId room, int island, int stage) {
  // The island is checked before its size is looked up, as `at` would throw for an index out of
  // range.
  if (island < 0 || island >= std::ssize(island_size) || stage < 0 || stage >= island_size.at(island)) return false;
  IslandPosition& position = world.state<IslandPosition>();
  const IslandPosition was = position;
  // The position is changed before the check because `island_puzzle_room` answers for the stage
  // where the world stands now. A refusal puts the old position back.
  position = {island, stage};
  const bool puzzle = room == island_rm_gm_puzzle || room == island_rm_gm_double_puzzle;
  if (!is_island_room(room) || (puzzle && room != island_puzzle_room(world))) {
    position = was;
    return false;
  }
  return true;
}

// Gives one of eight equally likely texts, such as "pkp" for a barrier, a boat and a barrier.
std::string random_navigation_level(Random& random) {
  std::string level;
  for (int obstacle = 0; obstacle < navigation_obstacles; ++obstacle) level += random.chance(0.5) ? 'p' : 'k';
  return level;
}

}  // namespace wf
