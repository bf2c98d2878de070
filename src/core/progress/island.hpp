#pragma once

#include <array>
#include <string>
#include <string_view>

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

/// "g10_container_ship"; empty outside the table.
std::string_view island_get_trans_name(int island, int stage);
/// The boat of the current stage.
std::string_view island_get_trans_name(World& world);
/// "g10" for "g10_container_ship".
std::string_view short_boat_name(std::string_view full_name);

/// Whether the current stage, or that one, assembles two boats at once.
bool island_has_double_puzzle(World& world);
bool island_has_double_puzzle(int island, int stage);

/// The numbers are those of the save file.
enum class IslandTutorial { puzzle, fuel, wash, steering, single_nozzle_fuel, double_puzzle, horn };

/// Whether that tutorial is still to come.
bool island_get_tutor(World& world, IslandTutorial tutorial);
void island_complate_tutor(World& world, IslandTutorial tutorial);

/// Whether this stage's puzzle has ever had a piece under the banner, and so shows none.
bool island_puzzle_banner_disabled(World& world);
void island_disable_puzzle_banner(World& world);

}  // namespace wf
