#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/world/room.hpp"

/// The island's chain of games for one stage: the boat's dock puzzle (one boat or two), fuelling that boat, a short
/// wash, and steering a ship into port; then back to town, one stage on. Each game of the chain ends by calling
/// `island_next_game`, which knows from the room it is called in what comes next, and hands the next game its
/// settings through `IslandScenario`.
namespace wf {

class Random;
class World;

/// One element of a scenario: the game's kind first, then its numbers or texts.
using ScenarioValue = std::variant<std::string, double>;
using Scenario = std::vector<ScenarioValue>;

/// The settings that the router hands to the next game of the chain. They keep their last values, so a game that is
/// started again from the pause plays as it did.
struct IslandScenario {
  /// Fuelling: 1 only the middle nozzle, 2 the middle and the lower one, anything else all three.
  int fuel_pistol_cnt = 3;
  int colour_set = 0;      ///< the nozzles' set of colours
  int fuel_tap_cnt = -1;   ///< pedal presses to fill; -1 the boat's own count
  bool short_wash = true;  ///< the wash without the brush
  /// The navigation's three obstacles, each 'p' a barrier or 'k' a boat; empty: the game's own level table.
  std::string navigation_ppk_info;
};

/// Goes on to the chain's next game, or back to town one stage on after the voyage. Nothing outside the chain.
void island_next_game(World& world);
/// Where `island_next_game` would go from here, changing nothing; none outside the chain.
std::optional<RoomId> next_room_island(World& world);
/// Enters the game that the scenario names, with its settings. A kind that names no game does nothing; a scenario
/// that lacks a value its kind needs ends the chain in town.
void island_play_scenario(World& world, const Scenario& scenario);
/// What the chain hands the game of that room: the scenario with which the router enters it.
Scenario island_scenario_for(World& world, RoomId room);

/// Whether the room is one of the chain's.
bool is_island_room(RoomId room);
/// The puzzle room of the current stage: one boat or two.
RoomId island_puzzle_room(World& world);
/// Sets the position to that island and stage, as the chain stands when it reaches the room; `island_scenario_for`
/// then enters it. False, and no change, when there is no such stage, or when the room is the other puzzle than the
/// stage's.
bool enter_island_stage(World& world, RoomId room, int island, int stage);

/// Three obstacles for a voyage, each a barrier or a boat with equal chance.
std::string random_navigation_level(Random& random);

}  // namespace wf
