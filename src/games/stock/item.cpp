/*
 * Takes a shelf item from being picked up to its end: a miss, or a docking after which it shrinks
 * and is destroyed. The docking tool underneath runs the drag, while the hooks here keep the item
 * within reach and tell the controller what happened to it. In dev mode, steps and releases bypass
 * the docking tool, and a plain drag records the item's new place for its shelf. The controller
 * also lends the vehicle, the slot pairs and the shelf markers, which are read afresh at each use.
 */
#include "games/stock/item.hpp"

#include <fmt/format.h>

#include "core/helpers/log.hpp"
#include "games/stock/controller.hpp"

namespace wf::stock {
namespace {

using Game = WarehouseController;

constexpr DockingTool::Rules item_rules{.docking_speed = 30,
                                        .return_speed = 300,
                                        .lifted_by = 10,
                                        .banner = BannerCorner::none,
                                        .sounds = {.taken = "trains_game/sounds/gc_drag_start_warehouse",
                                                   .missed = "trains_game/sounds/gc_drag_fail_warehouse",
                                                   .docked = "trains_game/sounds/gc_drag_success_warehouse",
                                                   .streamed = true}};

constexpr double side_margin = 130;
constexpr double top_margin = 10;
constexpr double shadow_follows = 0.3;  ///< of the item's sideways way
constexpr double marker_fade = 0.1;     ///< a frame
constexpr double marker_lift = 5;       ///< in depth, in front of the item at rest

}  // namespace

ShelfItem::ShelfItem(WarehouseController* game, const StockItem& record, int shelf_id)
    : DockingTool(item_rules),
      item_id(record.v_item_id),
      name(record.v_item_name),
      spr_name_str(record.v_spr_item_name),
      shadow_xy(record.v_shadow_xy),
      items_xy(record.v_create_pos_xy),
      move_shelf(record.v_shelf_move),
      shelf_id(shelf_id),
      game(game) {}

void ShelfItem::on_create() { DockingTool::on_create(); }

// The first pair that reveals this item and has a marked place on the vehicle wins. Without one
// the item's own position is returned, so it docks where it was let go.
std::optional<Vec2> ShelfItem::wanted_at() const {
  for (const MachineSlot& pair : game->machine_slots) {
    if (!Game::reveals(pair, name) || !game->transport) continue;
    if (const auto place = game->transport->slot_place(pair.slot)) return place;
  }
  return pos;
}

Vec2 ShelfItem::docked_place() const { return wanted_at().value_or(pos); }

bool ShelfItem::lands() const {
  return game->transport && game->transport->drop_box().contains(pos) && pos.y < Game::y_click_hit_max;
}

void ShelfItem::put_back() {
  stop_guiding();
  stop_following();
  pos = start_pos();
  go_home();
}

Vec2 ShelfItem::within_reach(Vec2 wanted) const {
  const Rect seen = view();
  const Vec2 half = drawn_size() / 2;
  const double left = seen.left + side_margin + half.x;
  // std::clamp needs its low bound no higher than its high one, so a narrow view raises the right
  // bound to the left one. With a view from 0 to 1000 and a half width of 50 the bounds are 180
  // and 820; in a view 300 wide the right bound would be 120 and becomes 180.
  const double right = std::max(left, seen.right - half.x - side_margin);
  const double top = std::min(start_pos().y, seen.top + game->item_padding_top + top_margin + half.y);
  return {std::clamp(wanted.x, left, right), std::clamp(wanted.y, top, start_pos().y)};
}

void ShelfItem::on_press() {
  if (!game->dev_mode) return DockingTool::on_press();
  sd(world(), "Item debug change!");
  obj_drag::on_press();
}

void ShelfItem::on_step() {
  if (completed) return shrink();
  if (game->dev_mode) {
    obj_drag::on_step();
    if (md) items_xy.at(static_cast<std::size_t>(shelf_id)) = pos;
    return;
  }
  DockingTool::on_step();
  // While guided, mt_mouse holds the hand's place. The limit is applied after the base step, so it
  // has the last word on where the item stands.
  if (md || guided()) pos = within_reach(guided() ? mt_mouse : pos);
}

void ShelfItem::on_release() {
  if (game->dev_mode) {
    md = false;
    return;
  }
  DockingTool::on_release();
  // Cleared only after the base release, so a miss raised during that call still finds the flag
  // set and stays silent.
  let_go_for_pause = false;
}

void ShelfItem::on_room_end() { let_go_for_pause = md && leaving_for_pause(); }

void ShelfItem::on_guide_begin() {
  // A guided step puts the item at mt_mouse, so starting from its own position keeps it from
  // jumping to an old touch.
  mt_mouse = pos;
  DockingTool::on_guide_begin();
  game->item_taken(*this);
}

void ShelfItem::on_guide_end() {
  on_let_go();
  settle_where_let_go();
}

void ShelfItem::on_taken() {
  stop_guiding();
  game->item_taken(*this);
}

void ShelfItem::on_let_go() { game->item_let_go(); }

void ShelfItem::on_missed() {
  if (switches().gc_drag_fail_on && !let_go_for_pause) DockingTool::on_missed();
}

void ShelfItem::on_docked() {
  completed = true;
  // The others wait no longer: the next can be taken while this one shrinks away.
  for (ShelfItem& other : world().all<ShelfItem>()) other.mt_enable = !other.busy;
  game->item_loaded(*this);
}

// The scale is tested before it is lowered, so removal comes one call after it reaches zero: at a
// speed of 0.25 the fifth call destroys the item. The controller is told first, while the item
// still exists.
void ShelfItem::shrink() {
  if (scale.x <= 0) {
    game->item_leaving(*this);
    return destroy();
  }
  scale.x = std::clamp(scale.x - Game::item_fade_speed, 0.0, 1.0);
  scale.y = std::clamp(scale.x - Game::item_fade_speed, 0.0, 1.0);
  alpha = std::clamp(scale.x - Game::item_fade_speed, 0.0, 1.0);
}

void ShelfItem::on_end_step() {
  const Ref<obj_spr_in_room>& marker = game->slots.at(static_cast<std::size_t>(shelf_id));
  if (!marker) return;
  // The marker takes the item's whole displacement: an item 40 to the right of its start moves its
  // marker 40 to the right.
  if (move_shelf) marker->pos = marker->start_pos() + (pos - start_pos());
  const bool lifted = carried() && !game->dev_mode;
  marker->alpha = lifted ? std::max(0.0, marker->alpha - marker_fade) : std::min(1.0, marker->alpha + marker_fade);
  if (move_shelf) marker->depth = lifted ? Game::depth_item - marker_lift : Game::depth_shelf;
}

void ShelfItem::on_draw(Canvas& canvas) {
  if (!completed) {
    if (move_shelf || game->dev_mode) {
      canvas.draw(spr_shadow, pos + shadow_xy);
    } else {
      const Vec2 home = start_pos();
      const double away = std::clamp(distance(pos, home) / Game::shadow_fade_length, 0.0, 1.0);
      // An item carried 100 sideways takes its shadow only 30 along, and lifting it leaves the
      // shadow at shelf height. The shadow fades with distance and is gone at shadow_fade_length.
      const Vec2 at{home.x + shadow_follows * (pos.x - home.x) + shadow_xy.x, home.y + shadow_xy.y};
      canvas.draw(spr_shadow, at, {.alpha = 1 - away});
    }
  }
  draw_self(canvas);
}

}  // namespace wf::stock
