#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.hpp"

/// The warehouse's tables: what each stage loads, which parts of the vehicle each item shows, and the items that
/// stand on the shelves. They are data files, so that the item editor can rewrite the items' places.
namespace wf {
class World;
}

namespace wf::stock {

inline constexpr int shelf_count = 3;

/// One item of the shelves.
struct StockItem {
  int v_item_id = 0;
  std::string v_item_name;      ///< matched against the machine's slot pairs once it is loaded
  std::string v_spr_item_name;  ///< the picture's name in the loader; the shadow's adds "_shw"
  std::string v_spr_item_path;  ///< below "trains_game/": the picture is this + "1.png", its shadow this + "0.png"
  int v_create_pos_id = 0;      ///< read by nothing, kept for the editor's round trip
  std::array<Vec2, shelf_count> v_create_pos_xy;  ///< where it stands on each shelf; (0, 0) on one that never has it
  Vec2 v_shadow_xy;                               ///< of its shadow, from its place
  bool v_shelf_move = false;                      ///< its shelf's marker follows it while it is carried

  bool operator==(const StockItem&) const = default;
};

/// An item's name and the skeleton slot of the vehicle that shows it once loaded. An item name that no item has
/// ("aboba") keeps its slot hidden for the whole visit.
struct MachineSlot {
  std::string item;
  std::string slot;

  bool operator==(const MachineSlot&) const = default;
};

/// A vehicle that grows its load with each item, instead of showing it in its slots.
struct GrowMode {
  bool on = false;
  std::string slot;  ///< shows `attachment` from the start; none when empty
  std::string attachment;
};

/// What one stage loads.
struct StockStage {
  std::string v_machine_name;
  std::array<int, shelf_count> v_items{};  ///< left, middle, right
  GrowMode v_anim_grow_mode;
  bool v_slots_mode = true;
  std::vector<MachineSlot> v_machine_slots;
};

/// The stage rows as they stand in the file, before the vehicle is named.
struct StageRow {
  int building = 0;
  int stage = 0;
  std::array<int, shelf_count> items{};
  GrowMode grow;
  bool slots_mode = true;
  std::optional<std::string> slots;  ///< the key of the machine-slot table
  std::vector<MachineSlot> own;      ///< pairs of its own, before the key's
};

/// The three tables, read once a run: `world.state<StockTables>()`. A file that is missing or damaged is reported as
/// missing, and leaves its table empty.
class StockTables {
 public:
  explicit StockTables(World& world);
  StockTables(std::string_view items, std::string_view stages, std::string_view slots);

  /// A fresh copy of the item's record; none for an id that the table lacks.
  std::optional<StockItem> get_stock_data_item(int id) const;
  /// The pairs of that key, or none.
  std::optional<std::vector<MachineSlot>> get_v_machine_slots(std::string_view key) const;
  /// The stage's record with its vehicle; none where that stage loads nothing. A stage with several rows picks one
  /// of them at random.
  std::optional<StockStage> get_stock_data_stage(World& world, int stage, int building) const;
  /// The record's building and stage.
  std::optional<StockStage> get_stock_data_stage(World& world) const;
  bool has_stage(int building, int stage) const;

  const std::vector<StockItem>& items() const { return items_; }
  const std::vector<StageRow>& stage_rows() const { return stages_; }
  const std::map<std::string, std::vector<MachineSlot>, std::less<>>& machine_slots() const { return slots_; }

 private:
  std::vector<StockItem> items_;
  std::vector<StageRow> stages_;
  std::map<std::string, std::vector<MachineSlot>, std::less<>> slots_;
};

inline constexpr std::string_view items_file = "trains_game/stock/items.json";
inline constexpr std::string_view stages_file = "trains_game/stock/stages.json";
inline constexpr std::string_view slots_file = "trains_game/stock/machine_slots.json";

/// Reads the item table. Throws `std::runtime_error` with the reason when it cannot.
std::vector<StockItem> read_items(std::string_view json_text);
/// The item table as its file holds it: one record a line, so that a change shows as the lines that it changed.
std::string write_items(const std::vector<StockItem>& items);

/// The item before or after this one in the table, going round at its ends.
int previous_item_id(const StockTables& tables, int id);
int next_item_id(const StockTables& tables, int id);

}  // namespace wf::stock
