#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/vehicles/boats.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/math/geometry.hpp"
#include "games/puzzles/layout_row.hpp"

/// What the dock puzzles know of each boat and each stage: where a boat's parts go, where its picture lies in the
/// dock, and for the stages that assemble two boats, which two, where they stand and how big.
namespace wf {
class World;
}  // namespace wf

namespace wf::island_puzzle {

inline constexpr std::string_view puzzle_folder = "island_game/boats/puzzle/";
inline constexpr std::string_view skeleton_folder = "island_game/boats/animation/";
/// Where the dock rooms stand a boat, and where the puzzle measures it.
inline constexpr Vec2 dock_place{512, 288};

/// A key that the developer's prompt may give: "g" and digits, and a suffix of "_" and small letters.
bool valid_boat_key(std::string_view key);
bool valid_suffix(std::string_view suffix);

/// The folder of a key's pictures and its layout, ending in '/'.
std::string key_folder(std::string_view key);
std::string skeleton_path(std::string_view boat);
std::string contour_path(std::string_view boat, std::string_view suffix = {});
std::string part_path(std::string_view key, int ind);
std::string slot_path(std::string_view key, int ind);

/// The layout rows of a key, read from what its drawing gave: [ind, offset from the outline's middle, depth 1 to 6,
/// higher on top]. The first is the tutorial's part. A key with no rows takes the parts whose pictures its folder
/// holds, each in the middle, or failing those a fixed seven.
std::vector<puzzles::LayoutRow> island_get_puzzle_pack(World& world, std::string_view key);
/// Whether the key has a layout of its own.
bool has_puzzle_pack(World& world, std::string_view key);

/// The box, in the room, of what the boat shows in "dock_idle_4" drawn at `at`: the pixels above an alpha of 60.
Rect island_get_anim_tran_pos(const Sprite& boat, Vec2 at = dock_place);
/// Where the single puzzle stands the current boat: 70 px right of the dock's middle, and while ads are on, further by
/// as much as the boat's rig asks for then.
Vec2 island_single_boat_place(World& world);

/// One boat of a stage that assembles two.
struct DoubleBoat {
  std::string name;    ///< the boat's key
  std::string suffix;  ///< "_double" when it has a layout of its own for this puzzle
  Vec2 pos;
  double scale = 1;
  double lift_offset = 0;  ///< its lift stands that far to the right of it
};

/// The front boat A, the stage's own, and the back boat B.
std::array<DoubleBoat, 2> double_puzzle_boats(World& world);

/// [A, B] short names; sets no suffix.
std::array<std::string, 2> island_get_d_pzl_trans(World& world);
/// [[x, y, scale] of A, of B] for the current stage.
std::array<std::array<double, 3>, 2> island_get_d_pzl_trans_pos(World& world);
std::array<double, 2> island_get_d_pzl_lift_xsmesch(World& world);
/// The line that could open the stage, below "d_pzl/".
std::string island_get_d_pzl_voice_start(World& world);

/// "4_11": the key of the current stage in the double puzzle's tables.
std::string double_stage_key(World& world);

/// The double puzzle's placement and lift rows, among the assets and under the project's sources.
inline constexpr std::string_view double_table_asset = "island_game/double_puzzle.json";
inline constexpr std::string_view double_table_source = "content/data/island_game/double_puzzle.json";

}  // namespace wf::island_puzzle
