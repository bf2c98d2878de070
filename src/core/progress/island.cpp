/*
 * Loads the table of island stages, moves the child's position through the campaign and answers
 * questions about a stage, either the current one or one given by number. The islands numbered
 * from 0 to `last_island` form the round that is played in order, and their stage counts must
 * agree with `island_size`. Islands outside the round may be in the table too, but `advance` never
 * leads to them. Finished tutorials and disabled banners are kept in the saves, under keys built
 * from numbers.
 */
#include "core/progress/island.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/helpers/log.hpp"
#include "core/saves/saves.hpp"
#include "engine/world/world.hpp"
#include "platform/files/parse_json.hpp"
#include "platform/platform.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;

constexpr std::string_view stages_file = "island_game/stages.json";
constexpr int last_island = island_size.size() - 1;

// An island outside the round counts as having no stages, so `advance` leaves it at once.
int stages_on(int island) { return island >= 0 && island <= last_island ? island_size.at(island) : 0; }

std::vector<IslandStage> stages_in(const Json& island, int number) {
  std::vector<IslandStage> stages;
  for (const Json& row : island.at("stages")) {
    stages.push_back({.boat = row.at("boat").get<std::string>(),
                      .double_puzzle = row.value("double", false),
                      .back = row.value("back", ""),
                      .back_plain = row.value("back_plain", false)});
    if (stages.back().boat.empty())
      throw std::runtime_error(fmt::format("island {} has a stage without a boat", number));
  }
  const bool on_round = island.value("round", true);
  // Comes before the count is compared, so that a number outside the round is reported by name and
  // never used as an index.
  if (on_round && (number < 0 || number > last_island)) {
    throw std::runtime_error(fmt::format("the campaign has no island {}", number));
  }
  if (on_round && std::ssize(stages) != island_size.at(number)) {
    throw std::runtime_error(fmt::format("island {} has {} stages, and the campaign plays {}", number, stages.size(),
                                         island_size.at(number)));
  }
  return stages;
}

// The enum's number is part of the key: `puzzle` gives complete_tutorial_0 and `horn`
// complete_tutorial_6. Reordering the enum would mix up the tutorials in existing saves.
std::string tutorial_key(IslandTutorial tutorial) {
  return fmt::format("complete_tutorial_{}", static_cast<int>(tutorial));
}

std::string banner_key(World& world) {
  const auto& position = world.state<IslandPosition>();
  return fmt::format("puzzle_disable_banner_{}_{}", position.island_cur_island, position.island_cur_stage);
}

}  // namespace

IslandStages::IslandStages(World& world) {
  const Platform& platform = world.platform();
  try {
    const auto text = platform.assets.read(stages_file);
    if (!text) throw std::runtime_error("there is no such file");
    const Json table = parse_json(*text);
    // Filled apart from the member and moved over last, after everything that can throw, so a
    // fault halfway leaves `islands` empty and not partly filled.
    std::map<int, std::vector<IslandStage>, std::less<>> read;
    for (const Json& island : table.at("islands")) {
      const int number = island.at("number").get<int>();
      // `emplace` leaves the first entry in place when a number repeats, and its false result
      // turns that into a fault.
      if (!read.emplace(number, stages_in(island, number)).second) {
        throw std::runtime_error(fmt::format("island {} comes twice", number));
      }
    }
    for (int island = 0; island <= last_island; ++island) {
      if (!read.contains(island)) throw std::runtime_error(fmt::format("island {} is missing", island));
    }
    back_boat = table.at("back_boat").get<std::string>();
    islands = std::move(read);
  } catch (const std::exception& fault) {
    platform.journal.note(Happening::Type::missing, stages_file, fault.what());
  }
}

const IslandStage* IslandStages::at(int island, int stage) const {
  const auto found = islands.find(island);
  if (found == islands.end() || stage < 0 || stage >= std::ssize(found->second)) return nullptr;
  return &found->second[static_cast<std::size_t>(stage)];
}

// From island 0, stage 9, the count of 10 is reached and the position becomes island 1, stage 0.
// From island 5, stage 7, it becomes island 0, stage 0.
void IslandPosition::advance() {
  if (++island_cur_stage < stages_on(island_cur_island)) return;
  island_cur_stage = 0;
  if (++island_cur_island > last_island) island_cur_island = 0;
}

// The island changes first, because the last stage depends on it: from island 0, stage 0, the
// position becomes island 5, stage 7.
void IslandPosition::go_back() {
  if (--island_cur_stage >= 0) return;
  if (--island_cur_island < 0) island_cur_island = last_island;
  island_cur_stage = stages_on(island_cur_island) - 1;
}

// The view points into the table in the world's state; copy the name if it has to outlive that.
std::string_view island_get_trans_name(World& world, int island, int stage) {
  const IslandStage* played = world.state<IslandStages>().at(island, stage);
  return played ? std::string_view(played->boat) : std::string_view();
}

std::string_view island_get_trans_name(World& world) {
  const auto& position = world.state<IslandPosition>();
  // A position outside the round is brought to the nearest stage in it: island 6, stage 9 would
  // give island 5, stage 7. The other questions about the current stage do not clamp.
  const int island = std::clamp(position.island_cur_island, 0, last_island);
  return island_get_trans_name(world, island, std::clamp(position.island_cur_stage, 0, island_size.at(island) - 1));
}

bool island_has_double_puzzle(World& world, int island, int stage) {
  const IslandStage* played = world.state<IslandStages>().at(island, stage);
  return played && played->double_puzzle;
}

bool island_has_double_puzzle(World& world) {
  const auto& position = world.state<IslandPosition>();
  return island_has_double_puzzle(world, position.island_cur_island, position.island_cur_stage);
}

BackBoat island_back_boat(World& world, int island, int stage) {
  const IslandStages& stages = world.state<IslandStages>();
  const IslandStage* played = stages.at(island, stage);
  // The own cut is looked for where there is no such stage, or where the stage names a boat
  // without `back_plain`. The usual boat behind a known stage goes without it.
  if (!played) return {stages.back_boat, true};
  if (played->back.empty()) return {stages.back_boat, false};
  return {played->back, !played->back_plain};
}

bool island_get_tutor(World& world, IslandTutorial tutorial) {
  const bool due = world.state<Saves>().island_data.get(SaveKey<int>{tutorial_key(tutorial)}) == 0;
  sd(world, fmt::format("island tutorial {} {}", static_cast<int>(tutorial), due ? "to come" : "done"));
  return due;
}

void island_complate_tutor(World& world, IslandTutorial tutorial) {
  world.state<Saves>().island_data.store(SaveKey<int>{tutorial_key(tutorial)}, 1);
}

// Only the key's presence counts, so the 0 stored below still disables the banner. The key comes
// from the current position, so island 2, stage 3 has puzzle_disable_banner_2_3, and both calls
// must be made before the position moves on.
bool island_puzzle_banner_disabled(World& world) { return world.state<Saves>().island_data.has(banner_key(world)); }

void island_disable_puzzle_banner(World& world) {
  world.state<Saves>().island_data.store(SaveKey<int>{banner_key(world)}, 0);
}

}  // namespace wf
