#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The island campaign: where the child stands in it, its boats, and the tutorials that have been played.
namespace wf {

class World;

/// The number of stages of each island.
inline constexpr std::array island_size{10, 7, 11, 7, 13, 8};

/// It starts from the beginning at every launch.
struct IslandPosition {
  int island_cur_island = 0;
  int island_cur_stage = 0;

  /// On to the next stage, the next island, or round to the first again.
  void advance();
  void go_back();
};

/// One stage of an island, as "island_game/stages.json" gives it.
struct IslandStage {
  std::string boat;            ///< the name in the boats' list of the boat that every game of the stage's chain plays
  bool double_puzzle = false;  ///< its dock puzzle assembles two boats at once
  std::string back;            ///< the boat behind the stage's own in the puzzle of two; empty for the usual one
  bool back_plain = false;     ///< that boat is cut as for its own puzzle, even where it has a cut for two
};

/// The stages of every island, the winter island's among them: `world.state<IslandStages>()`. A damaged or missing
/// file is reported and leaves no stages, so that every stage plays no boat.
struct IslandStages {
  explicit IslandStages(World& world);

  /// Null outside the table.
  const IslandStage* at(int island, int stage) const;

  std::map<int, std::vector<IslandStage>, std::less<>> islands;
  std::string back_boat;  ///< behind the stage's own where a stage names none
};

/// The name of the stage's boat in the boats' list; empty outside the table.
std::string_view island_get_trans_name(World& world, int island, int stage);
/// The boat of the current stage.
std::string_view island_get_trans_name(World& world);

/// Whether the current stage, or that one, assembles two boats at once.
bool island_has_double_puzzle(World& world);
bool island_has_double_puzzle(World& world, int island, int stage);

/// The boat behind the stage's own in the puzzle of two, and whether its cut for two is to be looked for.
struct BackBoat {
  std::string_view name;
  bool own_cut = true;
};
BackBoat island_back_boat(World& world, int island, int stage);

/// The numbers are those of the save file.
enum class IslandTutorial { puzzle, fuel, wash, steering, single_nozzle_fuel, double_puzzle, horn };

/// Whether that tutorial is still to come.
bool island_get_tutor(World& world, IslandTutorial tutorial);
void island_complate_tutor(World& world, IslandTutorial tutorial);

/// Whether this stage's puzzle has ever had a piece under the banner, and so shows none.
bool island_puzzle_banner_disabled(World& world);
void island_disable_puzzle_banner(World& world);

}  // namespace wf
