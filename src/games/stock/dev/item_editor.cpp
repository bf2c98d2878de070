/*
 * Puts an item's edited shelf and shadow places into the item table and stores the result in the
 * project folder. The rewriting half works on text alone. The saving half reads the file, passes
 * its text through the rewrite and writes what comes back, so a failed read or rewrite ends before
 * the write.
 */
#include "games/stock/dev/item_editor.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/world/world.hpp"

namespace wf::stock {

std::optional<std::string> rewrite_item_places(std::string_view table, std::string_view sprite,
                                               const std::array<Vec2, shelf_count>& shelves, Vec2 shadow) {
  std::vector<StockItem> items;
  try {
    items = read_items(table);
  } catch (const std::runtime_error&) {
    // Faults in the JSON arrive here too, because read_items turns them into runtime_error.
    return std::nullopt;
  }
  // The picture's name is the key; were two records to share it, only the first would change.
  const auto found = std::ranges::find(items, sprite, &StockItem::v_spr_item_name);
  if (found == items.end()) return std::nullopt;
  found->v_create_pos_xy = shelves;
  found->v_shadow_xy = shadow;
  return write_items(items);
}

std::string save_item_places(World& world, std::string_view sprite, const std::array<Vec2, shelf_count>& shelves,
                             Vec2 shadow) {
  WritableFolder* project = world.platform().project;
  if (!project) return "there is no project folder to write to";
  const std::optional<std::string> table = project->read(items_source);
  if (!table) return fmt::format("{} cannot be read", items_source);
  const std::optional<std::string> changed = rewrite_item_places(*table, sprite, shelves, shadow);
  if (!changed) return fmt::format("{} is damaged or has no item {}; it stays as it was", items_source, sprite);
  const WriteResult written = project->write(items_source, *changed);
  if (!written) return written.error;
  return fmt::format("item_coord: [{}, {}], [{}, {}], [{}, {}]\nitem_shadow_coord: [{}, {}]", shelves[0].x,
                     shelves[0].y, shelves[1].x, shelves[1].y, shelves[2].x, shelves[2].y, shadow.x, shadow.y);
}

}  // namespace wf::stock
