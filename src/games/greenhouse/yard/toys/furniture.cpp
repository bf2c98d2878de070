/*
 * Lets small things rest on the table and on the tree house's deck instead of falling, and makes a
 * tap start or stop the swing.
 */
#include "games/greenhouse/yard/toys/furniture.hpp"

namespace wf::greenhouse {
namespace {

constexpr double place_line = 0.6;  // of the table's height, from the ground
constexpr Rect deck{-180, -320, 55, -300};

void set_down(obj_interactive_drag& item) {
  item.snd("gh_objects_thump");
  item.on_end_save();
}

}  // namespace

bool obj_table::on_action(obj_interactive_drag& item) {
  // Up is towards smaller y: a table 200 high with its foot at 1000 takes items from 880 upwards.
  if (!item.is(Trait::table_placeable) || item.pos.y > pos.y - place_line * drawn_size().y) return false;
  for (const obj_interactive* toy : item.check_collision(item.pos)) {
    // Held toys are skipped, as their depth would put the item in front of everything.
    if (!toy->held()) item.depth = std::min(item.depth, toy->depth - 1);
  }
  set_down(item);
  return true;
}

bool obj_wood_house::on_action(obj_interactive_drag& item) {
  if (!item.is(Trait::wood_house_placeable) || !strictly_inside(deck.moved(pos), item.pos)) return false;
  set_down(item);
  return true;
}

void obj_swing::on_create() {
  obj_interactive::on_create();
  figure.speed = 0;
}

void obj_swing::on_tap() {
  const bool starting = figure.speed == 0;
  figure.speed = starting ? 1 : 0;
  creak.stop();
  if (starting) creak = snd("gh_objects_swing", {.loop = true});
}

}  // namespace wf::greenhouse
