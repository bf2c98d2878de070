#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/geometry.hpp"
#include "games/stock/tables.hpp"

/// The desktop build's item editor writes where an item stands on its shelves, and where its shadow lies, back into
/// the project's item table, which the next build bakes.
namespace wf {
class World;
}

namespace wf::stock {

/// The project's copy of the item table.
inline constexpr std::string_view items_source = "content/data/trains_game/stock/items.json";

/// The table's text with new places for the item of that picture. None when the text is not a whole table, or has
/// no such item: then there is nothing to write.
std::optional<std::string> rewrite_item_places(std::string_view table, std::string_view sprite,
                                               const std::array<Vec2, shelf_count>& shelves, Vec2 shadow);

/// Rewrites the project's table in one piece, or leaves it as it was. Tells what came of it, for the log.
std::string save_item_places(World& world, std::string_view sprite, const std::array<Vec2, shelf_count>& shelves,
                             Vec2 shadow);

}  // namespace wf::stock
