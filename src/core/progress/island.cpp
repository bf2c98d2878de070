#include "core/progress/island.hpp"

#include <fmt/core.h>

#include <span>

#include "core/helpers/log.hpp"
#include "core/saves/saves.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

// clang-format off
constexpr std::string_view island_0[] = {
    "g1_hydrographic_ship", "g2_diving_boat", "g3_stacker_ship", "g4_red_barge", "g5_crane_ship", "g8_dredger",
    "g9_cantilever_ship", "g10_container_ship", "g11_ship_carrier", "g12_ferry"};
constexpr std::string_view island_1[] = {
    "g13_backhoe_dredger", "g5_crane_ship", "g15_sheerleg_barge", "g10_container_ship", "g4_red_barge",
    "g11_ship_carrier", "g6_yellow_barge"};
constexpr std::string_view island_2[] = {
    "g20_garbage_collector", "g21_split_barge", "g3_stacker_ship", "g8_dredger", "g10_container_ship",
    "g11_ship_carrier", "g5_crane_ship", "g7_blue_barge", "g4_red_barge", "g29_cable_layer", "g6_yellow_barge"};
constexpr std::string_view island_3[] = {
    "g31_bathyscaphe", "g2_diving_boat", "g5_crane_ship", "g34_cablecrane", "g7_blue_barge", "g36_pumpingship",
    "g6_yellow_barge"};
constexpr std::string_view island_4[] = {
    "g38_submarine", "g39_ship_piling", "g6_yellow_barge", "g15_sheerleg_barge", "g3_stacker_ship", "g7_blue_barge",
    "g4_red_barge", "g10_container_ship", "g5_crane_ship", "g11_ship_carrier", "g2_diving_boat", "g12_ferry",
    "g50_boat"};
constexpr std::string_view island_5[] = {
    "g50_boat", "g52_selfpropelled_pontoon", "g53_drilling_ship", "g3_stacker_ship", "g5_crane_ship",
    "g15_sheerleg_barge", "g7_blue_barge", "g12_ferry"};
constexpr std::string_view winter_island[] = {
    "g98_icebreaker", "g5_crane_ship", "g11_ship_carrier", "g12_ferry"};
// clang-format on

constexpr std::array<std::span<const std::string_view>, island_size.size()> islands{island_0, island_1, island_2,
                                                                                    island_3, island_4, island_5};
constexpr int last_island = islands.size() - 1;
/// Not on the campaign's round.
constexpr int winter_island_number = 14;

std::span<const std::string_view> boats_of(int island) {
  if (island == winter_island_number) return winter_island;
  return island >= 0 && island <= last_island ? islands.at(island) : std::span<const std::string_view>();
}

std::string tutorial_key(IslandTutorial tutorial) {
  return fmt::format("complete_tutorial_{}", static_cast<int>(tutorial));
}

std::string banner_key(World& world) {
  const auto& position = world.state<IslandPosition>();
  return fmt::format("puzzle_disable_banner_{}_{}", position.island_cur_island, position.island_cur_stage);
}

}  // namespace

void IslandPosition::advance() {
  if (++island_cur_stage < std::ssize(boats_of(island_cur_island))) return;
  island_cur_stage = 0;
  if (++island_cur_island > last_island) island_cur_island = 0;
}

void IslandPosition::go_back() {
  if (--island_cur_stage >= 0) return;
  if (--island_cur_island < 0) island_cur_island = last_island;
  island_cur_stage = static_cast<int>(boats_of(island_cur_island).size()) - 1;
}

std::string_view island_get_trans_name(int island, int stage) {
  const auto boats = boats_of(island);
  return stage >= 0 && stage < std::ssize(boats) ? boats[stage] : std::string_view();
}

std::string_view island_get_trans_name(World& world) {
  const auto& position = world.state<IslandPosition>();
  const int island = std::clamp(position.island_cur_island, 0, last_island);
  return island_get_trans_name(island, std::clamp(position.island_cur_stage, 0, island_size.at(island) - 1));
}

std::string_view short_boat_name(std::string_view full_name) { return full_name.substr(0, full_name.find('_')); }

bool island_has_double_puzzle(int island, int stage) {
  constexpr std::pair<int, int> stages[]{{0, 2}, {0, 5}, {0, 9}, {2, 2},  {2, 3}, {2, 6},
                                         {3, 2}, {4, 3}, {4, 8}, {4, 11}, {5, 3}, {5, 5}};
  return std::ranges::count(stages, std::pair{island, stage}) > 0;
}

bool island_has_double_puzzle(World& world) {
  const auto& position = world.state<IslandPosition>();
  return island_has_double_puzzle(position.island_cur_island, position.island_cur_stage);
}

bool island_get_tutor(World& world, IslandTutorial tutorial) {
  const bool due = world.state<Saves>().island_data.get(SaveKey<int>{tutorial_key(tutorial)}) == 0;
  sd(world, fmt::format("island tutorial {} {}", static_cast<int>(tutorial), due ? "to come" : "done"));
  return due;
}

void island_complate_tutor(World& world, IslandTutorial tutorial) {
  world.state<Saves>().island_data.store(SaveKey<int>{tutorial_key(tutorial)}, 1);
}

bool island_puzzle_banner_disabled(World& world) { return world.state<Saves>().island_data.has(banner_key(world)); }

void island_disable_puzzle_banner(World& world) {
  world.state<Saves>().island_data.store(SaveKey<int>{banner_key(world)}, 0);
}

}  // namespace wf
