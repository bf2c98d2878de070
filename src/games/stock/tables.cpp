/*
 * Reads the item, stage and slot tables from JSON, prints the item table back as text, and answers
 * lookups. One constructor hands the readers to read_table with the file names; the other calls
 * them directly on given text, so their exceptions reach its caller. A stage lookup gathers the
 * matching rows, settles on one, names its vehicle and joins the row's own slot pairs with those
 * its key refers to. Nothing here changes the tables once they are built, and lookups by id, key
 * or stage hand out copies.
 */
#include "games/stock/tables.hpp"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/helpers/log.hpp"
#include "core/helpers/tables.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "engine/world/world.hpp"
#include "platform/files/parse_json.hpp"

namespace wf::stock {
namespace {

using Json = nlohmann::json;

/// A whole number that an int holds; the parser gives others, such as 1e19, which would not fit.
int whole(const Json& value) {
  // The type is tested before the range. A value written as 3.0 is refused as well, because the
  // parser holds it as floating point.
  if (!value.is_number_integer() || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw std::runtime_error(value.dump() + " is no whole number");
  return value.get<int>();
}

std::array<int, shelf_count> wholes(const Json& list) {
  // The length must be checked first: indexing a const Json past its end is not bounds-checked and
  // would be undefined.
  if (!list.is_array() || list.size() != shelf_count) throw std::runtime_error(list.dump() + " is no list of three");
  return {whole(list[0]), whole(list[1]), whole(list[2])};
}

Vec2 point_in(const Json& pair) {
  if (!pair.is_array() || pair.size() != 2) throw std::runtime_error(pair.dump() + " is no [x, y]");
  return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

std::vector<MachineSlot> pairs_in(const Json& list) {
  std::vector<MachineSlot> pairs;
  // A pair with fewer than two entries makes at() throw, while an empty list simply gives no
  // pairs. The order of the file is kept.
  for (const Json& pair : list) pairs.push_back({pair.at(0).get<std::string>(), pair.at(1).get<std::string>()});
  return pairs;
}

std::vector<StageRow> read_stages(std::string_view json_text) {
  std::vector<StageRow> rows;
  for (const Json& row : parse_json(json_text)) {
    // The building, stage, items and slots keys must be present, or at() throws. The others may be
    // left out: slots_mode is then true, growth is off and the row has no pairs of its own.
    StageRow& read = rows.emplace_back(StageRow{.building = whole(row.at("building")),
                                                .stage = whole(row.at("stage")),
                                                .items = wholes(row.at("items")),
                                                .slots_mode = row.value("slots_mode", true)});
    if (const auto grow = row.find("grow"); grow != row.end()) {
      read.grow = {grow->at(0).get<bool>(), grow->at(1).get<std::string>(), grow->at(2).get<std::string>()};
    }
    // The key is required, but null is a valid value and means that the row uses no shared slot
    // list.
    if (!row.at("slots").is_null()) read.slots = row.at("slots").get<std::string>();
    if (const auto own = row.find("own"); own != row.end()) read.own = pairs_in(*own);
  }
  return rows;
}

std::map<std::string, std::vector<MachineSlot>, std::less<>> read_slots(std::string_view json_text) {
  std::map<std::string, std::vector<MachineSlot>, std::less<>> table;
  const Json keys = parse_json(json_text);
  // Iterators are used because a range-for over a Json object gives the values without their keys.
  for (auto key = keys.begin(); key != keys.end(); ++key) table.emplace(key.key(), pairs_in(key.value()));
  return table;
}

/// The shortest text that reads back as the same number.
std::string number_text(double number) { return fmt::format("{}", number); }
std::string point_text(Vec2 point) { return fmt::format("[{}, {}]", number_text(point.x), number_text(point.y)); }

}  // namespace

// All or nothing: one bad row throws and the rows read before it are dropped. Faults of the JSON
// library are rethrown as runtime_error, so callers have one type to catch; those thrown by the
// helpers above are of that type already and pass through.
std::vector<StockItem> read_items(std::string_view json_text) {
  try {
    std::vector<StockItem> items;
    for (const Json& row : parse_json(json_text)) {
      StockItem& item = items.emplace_back(StockItem{.v_item_id = whole(row.at("id")),
                                                     .v_item_name = row.at("name").get<std::string>(),
                                                     .v_spr_item_name = row.at("sprite").get<std::string>(),
                                                     .v_spr_item_path = row.at("path").get<std::string>(),
                                                     .v_create_pos_id = whole(row.at("pos_id")),
                                                     .v_shadow_xy = point_in(row.at("shadow")),
                                                     .v_shelf_move = row.at("shelf_move").get<bool>()});
      const Json& shelves = row.at("shelves");
      if (shelves.size() != shelf_count)
        throw std::runtime_error(fmt::format("item {} needs 3 shelves", item.v_item_id));
      for (std::size_t shelf = 0; shelf < shelf_count; ++shelf) item.v_create_pos_xy[shelf] = point_in(shelves[shelf]);
    }
    return items;
  } catch (const Json::exception& fault) {
    throw std::runtime_error(fault.what());
  }
}

std::string write_items(const std::vector<StockItem>& items) {
  std::vector<std::string> lines;
  for (const StockItem& item : items) {
    const auto& shelves = item.v_create_pos_xy;
    // Doubled braces print as single ones. The strings go through Json's dump, which adds the
    // quotes and escapes what is inside, so a name such as a"b still reads back whole.
    lines.push_back(fmt::format(R"(  {{"id": {}, "name": {}, "sprite": {}, "path": {}, "pos_id": {}, )"
                                R"("shelves": [{}, {}, {}], "shadow": {}, "shelf_move": {}}})",
                                item.v_item_id, Json(item.v_item_name).dump(), Json(item.v_spr_item_name).dump(),
                                Json(item.v_spr_item_path).dump(), item.v_create_pos_id, point_text(shelves[0]),
                                point_text(shelves[1]), point_text(shelves[2]), point_text(item.v_shadow_xy),
                                item.v_shelf_move));
  }
  // The comma goes between records and not after the last, where JSON forbids it. An empty list
  // still prints a valid empty array.
  return fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n"));
}

StockTables::StockTables(World& world)
    : items_(read_table<std::vector<StockItem>>(world, items_file, read_items)),
      stages_(read_table<std::vector<StageRow>>(world, stages_file, read_stages)),
      slots_(read_table<std::map<std::string, std::vector<MachineSlot>, std::less<>>>(world, slots_file, read_slots)) {}

StockTables::StockTables(std::string_view items, std::string_view stages, std::string_view slots)
    : items_(read_items(items)), stages_(read_stages(stages)), slots_(read_slots(slots)) {}

std::optional<StockItem> StockTables::get_stock_data_item(int id) const {
  // The first record with the id wins if the table repeats it.
  const auto found = std::ranges::find(items_, id, &StockItem::v_item_id);
  return found == items_.end() ? std::nullopt : std::optional(*found);
}

std::optional<std::vector<MachineSlot>> StockTables::get_v_machine_slots(std::string_view key) const {
  const auto found = slots_.find(key);
  return found == slots_.end() ? std::nullopt : std::optional(found->second);
}

bool StockTables::has_stage(int building, int stage) const {
  return std::ranges::any_of(stages_,
                             [&](const StageRow& row) { return row.building == building && row.stage == stage; });
}

// The stage comes before the building here, the other way round from has_stage; both are ints, so
// the compiler will not notice a swap.
std::optional<StockStage> StockTables::get_stock_data_stage(World& world, int stage, int building) const {
  std::vector<const StageRow*> rows;
  for (const StageRow& row : stages_) {
    if (row.building == building && row.stage == stage) rows.push_back(&row);
  }
  if (rows.empty()) {
    sd(world, "Отсутствует конфиг в get_stock_data_stage()");
    return std::nullopt;
  }
  // The random source is used only when there is a choice. Where a stage has several rows, two
  // calls may return different records, so a caller that needs one consistent answer must keep the
  // first.
  const StageRow& row = *(rows.size() == 1 ? rows.front() : world.random().pick(rows));
  StockStage record{.v_machine_name = std::string(get_lvl_transp(world, building, stage)),
                    .v_items = row.items,
                    .v_anim_grow_mode = row.grow,
                    .v_slots_mode = row.slots_mode,
                    .v_machine_slots = row.own};
  if (row.slots) {
    // A key that the slot table lacks adds no pairs and is not an error.
    const auto pairs = get_v_machine_slots(*row.slots).value_or(std::vector<MachineSlot>{});
    // The shared pairs go after the row's own, so a search from the front meets the row's own
    // first.
    record.v_machine_slots.insert(record.v_machine_slots.end(), pairs.begin(), pairs.end());
  }
  return record;
}

std::optional<StockStage> StockTables::get_stock_data_stage(World& world) const {
  const auto& record = world.state<TrainsData>();
  return get_stock_data_stage(world, record.curr_stage, record.curr_building);
}

int previous_item_id(const StockTables& tables, int id) {
  const auto& items = tables.items();
  if (items.empty()) return id;
  const auto found = std::ranges::find(items, id, &StockItem::v_item_id);
  // With the ids 3, 7 and 9, the one before 7 is 3 and the one before 3 is 9. An unknown id also
  // gives 9. The test for the first record must come before std::prev, which may not step back
  // from the beginning.
  return (found == items.begin() || found == items.end() ? items.back() : *std::prev(found)).v_item_id;
}

int next_item_id(const StockTables& tables, int id) {
  const auto& items = tables.items();
  if (items.empty()) return id;
  const auto found = std::ranges::find(items, id, &StockItem::v_item_id);
  // With the same ids, 7 leads to 9 and 9 leads round to 3; an unknown id gives 3 too.
  return (found == items.end() || std::next(found) == items.end() ? items.front() : *std::next(found)).v_item_id;
}

}  // namespace wf::stock
