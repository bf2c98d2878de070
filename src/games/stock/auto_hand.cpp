#include "games/stock/auto_hand.hpp"

#include "core/hints/hand_scripts.hpp"

namespace wf::stock {

void obj_hand_autoclicker_stock_tr::on_create() {
  obj_hand_tr::on_create();
  until_hold.start(1);
}

void obj_hand_autoclicker_stock_tr::take_hold() {
  if (!help || !id_item || id_item->carried() || id_item->busy) return;
  id_item->mt_mouse = pos;
  id_item->visible = true;
  held = true;
  id_item->guide_begin();
}

void obj_hand_autoclicker_stock_tr::on_begin_step() {
  if (holding()) id_item->mt_mouse = pos;
}

void obj_hand_autoclicker_stock_tr::on_step() {
  obj_hand_tr::on_step();
  // It lets go as it opens, over the vehicle.
  if (zakonchiv_path && holding() && !std::exchange(let_go, true)) id_item->guide_end();
}

void obj_hand_autoclicker_stock_tr::on_destroy() {
  obj_hand_tr::on_destroy();
  if (!holding() || let_go) return;
  id_item->put_back();
}

Ref<obj_hand_autoclicker_stock_tr> helper_ac_stock_dnd(World& world, Vec2 from, Vec2 to) {
  return helper_dnd<obj_hand_autoclicker_stock_tr>(world, from, to);
}

}  // namespace wf::stock
