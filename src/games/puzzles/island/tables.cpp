/*
 * Answers the dock puzzles' questions about boats from each key's vehicle.json, from one table of
 * placements and lifts for the stages with two boats, and from the world's current island and
 * stage. Missing or unreadable data does not stop a puzzle: the layout lookup and both table
 * lookups fall back to built-in values. The stage key ties the table, the opening line and the
 * current position together, and double_puzzle_boats joins the names, places and lifts into one
 * record for each boat, with A at index 0 throughout.
 */
#include "games/puzzles/island/tables.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>

#include "core/helpers/log.hpp"
#include "core/progress/island.hpp"
#include "core/progress/switches.hpp"
#include "core/vehicles/boats.hpp"
#include "core/vehicles/catalogue.hpp"
#include "engine/graphics/mask.hpp"
#include "engine/world/world.hpp"
#include "platform/files/parse_json.hpp"

namespace wf::island_puzzle {
namespace {

using Json = nlohmann::json;

constexpr int measured_alpha = 60;
constexpr int fallback_indices = 10;
/// The boat stands this far right of where the dock is measured, and its lift as far left of the boat.
constexpr Vec2 boat_from_dock{70, 0};
constexpr std::string_view shift_with_ads = "island.puzzle.shift_with_ads";
constexpr std::string_view double_suffix = "_double";

const std::vector<puzzles::LayoutRow>& fixed_rows() {
  // The order matters as well as the values: the first row, kind 6 here, is the one the tutorial
  // uses, so sorting these by kind would change its part.
  static const std::vector<puzzles::LayoutRow> rows{{6, {-3, 169}, 5},   {0, {-78, -94}, 2}, {1, {39, 10}, 3},
                                                    {2, {-216, -18}, 3}, {3, {-17, 1}, 1},   {4, {173, -1}, 4},
                                                    {5, {-86, 76}, 4}};
  return rows;
}

// Gives an empty list both for a missing file and for one that cannot be read, so callers need to
// test only for emptiness. The rows keep the manifest's order.
std::vector<puzzles::LayoutRow> read_rows(World& world, std::string_view key) {
  const auto text = world.platform().assets.read(key_folder(key) + "vehicle.json");
  if (!text) return {};
  try {
    std::vector<puzzles::LayoutRow> rows;
    for (const PuzzlePiece& piece : read_vehicle_manifest(*text).puzzle) {
      rows.push_back({.ind = piece.kind, .offset = piece.at, .depth = piece.depth});
    }
    return rows;
  } catch (const std::exception& error) {
    dlog(world, fmt::format("the layout of {} cannot be read: {}", key, error.what()));
    return {};
  }
}

struct DoubleTables {
  std::map<std::string, std::array<std::array<double, 3>, 2>, std::less<>> placements;
  std::map<std::string, std::array<double, 2>, std::less<>> lifts;

  // Rows are stored as they are read, placements before lifts. A bad row therefore ends the
  // reading but leaves the earlier rows in use, and stages without a stored row get the defaults
  // of the lookups below.
  explicit DoubleTables(World& world) {
    const auto text = world.platform().assets.read(double_table_asset);
    if (!text) {
      dlog(world, fmt::format("{} is missing", double_table_asset));
      return;
    }
    try {
      const Json table = parse_json(*text);
      // at() throws when the section is missing, so that case reaches the log too.
      for (const auto& [key, value] : table.at("placements").items()) {
        placements[key] = value.get<std::array<std::array<double, 3>, 2>>();
      }
      for (const auto& [key, value] : table.at("lifts").items()) lifts[key] = value.get<std::array<double, 2>>();
    } catch (const std::exception& error) {
      dlog(world, fmt::format("{} cannot be read: {}", double_table_asset, error.what()));
    }
  }
};

}  // namespace

// The whole key has to match: "g12" passes, while "g" and "g12_double" do not, since a suffix is
// checked on its own.
bool valid_boat_key(std::string_view key) {
  static const std::regex pattern("g[0-9]+");
  return std::regex_match(key.begin(), key.end(), pattern);
}

bool valid_suffix(std::string_view suffix) {
  static const std::regex pattern("_[a-z]+");
  return std::regex_match(suffix.begin(), suffix.end(), pattern);
}

std::string key_folder(std::string_view key) { return fmt::format("{}{}/", puzzle_folder, key); }

std::string skeleton_path(std::string_view boat) {
  // The boat's key goes in twice, as folder and as file name: "g3" gives
  // "island_game/boats/animation/g3/g3_dock_2.json".
  return fmt::format("{0}{1}/{1}_dock_2.json", skeleton_folder, boat);
}

std::string contour_path(std::string_view boat, std::string_view suffix) {
  // The suffix changes the folder only, and the file keeps the plain key: "g3" with "_double"
  // gives "g3_double/spr_c_g3.png" below the puzzle folder.
  return fmt::format("{}{}{}/spr_c_{}.png", puzzle_folder, boat, suffix, boat);
}

std::string part_path(std::string_view key, int ind) { return fmt::format("{}spr_p_{}.png", key_folder(key), ind); }

std::string slot_path(std::string_view key, int ind) { return fmt::format("{}spr_pc_{}.png", key_folder(key), ind); }

// Looks only at the key's own file: the rows that island_get_puzzle_pack would fall back to do not
// count, and an unreadable file counts as none.
bool has_puzzle_pack(World& world, std::string_view key) { return !read_rows(world, key).empty(); }

std::vector<puzzles::LayoutRow> island_get_puzzle_pack(World& world, std::string_view key) {
  std::vector<puzzles::LayoutRow> rows = read_rows(world, key);
  if (!rows.empty()) return rows;
  // A key without rows would give a puzzle that can never be finished: it takes what its folder holds instead.
  dlog(world, fmt::format("island_get_puzzle_pack({}) NO DATA! return default", key));
  const Assets& assets = world.platform().assets;
  for (int ind = 0; ind < fallback_indices; ++ind) {
    // An index needs both its part and its slot picture, and gaps are allowed: with pairs for 0, 1
    // and 4 the puzzle gets three rows, all at depth 1.
    if (assets.exists(part_path(key, ind)) && assets.exists(slot_path(key, ind))) rows.push_back({ind, {}, 1});
  }
  return rows.empty() ? fixed_rows() : rows;
}

Rect island_get_anim_tran_pos(const Sprite& boat, Vec2 at) {
  const auto box = Mask::of(Figure(boat, "dock_idle_4", 1), measured_alpha, {at}).bounds();
  // When the pose leaves nothing to measure, callers still get a box, one of no size at the given
  // place.
  return box.value_or(Rect::at(at, {}));
}

Vec2 island_single_boat_place(World& world) {
  // With ads off the rig is not consulted at all. A boat that is not found and a rig without the
  // point both add nothing, which leaves 512 + 70 = 582 across and 288 down.
  const VehicleEntry* boat = world.state<Switches>().ad ? island_boat(world, island_get_trans_name(world)) : nullptr;
  return dock_place + boat_from_dock + (boat ? boat->point(shift_with_ads).value_or(Vec2{}) : Vec2{});
}

std::string double_stage_key(World& world) {
  const auto& position = world.state<IslandPosition>();
  return fmt::format("{}_{}", position.island_cur_island, position.island_cur_stage);
}

std::array<std::string, 2> island_get_d_pzl_trans(World& world) {
  const auto& position = world.state<IslandPosition>();
  const BackBoat back = island_back_boat(world, position.island_cur_island, position.island_cur_stage);
  return {boat_key(island_get_trans_name(world)), boat_key(back.name)};
}

std::array<DoubleBoat, 2> double_puzzle_boats(World& world) {
  const auto& position = world.state<IslandPosition>();
  const auto names = island_get_d_pzl_trans(world);
  const auto places = island_get_d_pzl_trans_pos(world);
  const auto lifts = island_get_d_pzl_lift_xsmesch(world);
  const bool looked_at = island_back_boat(world, position.island_cur_island, position.island_cur_stage).own_cut;
  std::array<DoubleBoat, 2> boats;
  for (std::size_t index = 0; index < boats.size(); ++index) {
    DoubleBoat& boat = boats[index];
    boat.name = names[index];
    const std::string own = boat.name + std::string(double_suffix);
    // The separate layout needs both the stage's own_cut and a vehicle.json in the suffixed
    // folder. Failing either, the suffix stays empty and the boat keeps the layout of its plain
    // key.
    if (looked_at && world.platform().assets.exists(key_folder(own) + "vehicle.json")) boat.suffix = double_suffix;
    boat.pos = {places[index][0], places[index][1]};
    boat.scale = places[index][2];
    boat.lift_offset = lifts[index];
  }
  return boats;
}

std::array<std::array<double, 3>, 2> island_get_d_pzl_trans_pos(World& world) {
  const auto& rows = world.state<DoubleTables>().placements;
  const auto row = rows.find(double_stage_key(world));
  // A stage without a row still gets two boats that stand apart, both at half scale.
  return row != rows.end() ? row->second : std::array<std::array<double, 3>, 2>{{{700, 420, 0.5}, {380, 360, 0.5}}};
}

std::array<double, 2> island_get_d_pzl_lift_xsmesch(World& world) {
  const auto& rows = world.state<DoubleTables>().lifts;
  const auto row = rows.find(double_stage_key(world));
  return row != rows.end() ? row->second : std::array<double, 2>{0, 0};
}

std::string island_get_d_pzl_voice_start(World& world) {
  static const std::map<std::string, std::string, std::less<>> lines{
      {"0_2", "ph_assemble_g3_barge"}, {"0_5", "ph_assemble_g8_barge"}, {"2_2", "ph_assemble_g3_barge"},
      {"2_3", "ph_assemble_g8_barge"}, {"3_2", "ph_assemble_g5_barge"}, {"4_8", "ph_assemble_g5_barge"},
      {"5_3", "ph_assemble_g3_barge"}};
  const auto row = lines.find(double_stage_key(world));
  // A listed stage takes its own line whatever its boats are; the others build one from both keys,
  // so "g3" and "g7" give "d_pzl/ph_assemble_g3_g7".
  if (row != lines.end()) return "d_pzl/" + row->second;
  const auto names = island_get_d_pzl_trans(world);
  return fmt::format("d_pzl/ph_assemble_{}_{}", names[0], names[1]);
}

}  // namespace wf::island_puzzle
