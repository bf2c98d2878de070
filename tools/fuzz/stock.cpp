#include <fstream>
#include <sstream>

#include "engine/world/world.hpp"
#include "fuzz/fuzz.hpp"
#include "games/stock/tables.hpp"
#include "platform/headless/headless_platform.hpp"

namespace {

std::string table_text(std::string_view file) {
  std::stringstream text;
  text << std::ifstream(std::string("content/data/") + std::string(file)).rdbuf();
  return text.str();
}

}  // namespace

/// The input is tried as each of the warehouse's three tables beside the other two as they are. What reads must be
/// looked up without harm, and the item table must come back from its own file unchanged.
void wf::fuzz::try_input(std::string_view bytes) {
  using namespace stock;
  static const std::string items = table_text(items_file), stages = table_text(stages_file),
                           slots = table_text(slots_file);
  static HeadlessPlatform host;
  static World world(host.platform(), Rendering::never);
  for (int which = 0; which < 3; ++which) {
    std::optional<StockTables> tables;
    try {
      tables.emplace(which == 0 ? bytes : items, which == 1 ? bytes : stages, which == 2 ? bytes : slots);
    } catch (const std::exception&) {
      continue;
    }
    for (const StageRow& row : tables->stage_rows()) (void)tables->get_stock_data_stage(world, row.stage, row.building);
    for (const StockItem& item : tables->items()) {
      insist(tables->get_stock_data_item(item.v_item_id).has_value());
      (void)next_item_id(*tables, item.v_item_id);
      (void)previous_item_id(*tables, item.v_item_id);
    }
    insist(read_items(write_items(tables->items())) == tables->items());
  }
}
