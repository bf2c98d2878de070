/*
 * Answers which of two colour sets a stage uses by looking it up in one row of zeros and ones per
 * island. The short overload reads the current island and stage from the world's state and passes
 * them to the long one, which checks both before indexing.
 */
#include "games/fuelling/island_fuel_sets.hpp"

#include <span>

#include "core/helpers/log.hpp"
#include "engine/world/world.hpp"

namespace wf::fuelling {
namespace {

constexpr int sets_0[] = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
constexpr int sets_1[] = {0, 1, 0, 0, 0, 1, 0};
constexpr int sets_2[] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0};
constexpr int sets_3[] = {1, 1, 0, 1, 1, 0, 0};
constexpr int sets_4[] = {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1};
constexpr int sets_5[] = {0, 0, 1, 0, 1, 0, 1, 0};
// Rows differ in length, so each span carries its own stage count: island 0 has ten stages, island
// 1 seven.
constexpr std::array<std::span<const int>, island_cnt> sets{sets_0, sets_1, sets_2, sets_3, sets_4, sets_5};

}  // namespace

int island_get_fuel_color_num(World& world, int island, int stage) {
  if (island < 0 || island >= island_cnt) {
    dlog(world, "island_get_fuel_color_num() return default nabor");
    return 0;
  }
  const std::span<const int> stages = sets[static_cast<std::size_t>(island)];
  // On island 0, stage 7 gives 1, while stage 10 is already past the end.
  if (stage < 0 || stage >= static_cast<int>(stages.size())) {
    dlog(world, fmt::format("island_get_fuel_color_num() no stage {} on island {}", stage, island));
    return 0;
  }
  return stages[static_cast<std::size_t>(stage)];
}

int island_get_fuel_color_num(World& world) {
  const IslandPosition& at = world.state<IslandPosition>();
  return island_get_fuel_color_num(world, at.island_cur_island, at.island_cur_stage);
}

}  // namespace wf::fuelling
