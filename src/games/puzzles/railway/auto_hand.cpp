#include "games/puzzles/railway/auto_hand.hpp"

#include "core/hints/hand_scripts.hpp"

namespace wf::railway_puzzle {

void obj_hand_autoclicker_tr::on_create() {
  obj_hand_tr::on_create();
  until_hold.start(1);
}

void obj_hand_autoclicker_tr::take_hold() {
  if (!help || !id_item) return;
  id_item->hand_use = true;
  id_item->pos = pos;
  id_item->mt_mouse = pos;
  id_item->visible = true;
  holding = true;
  id_item->send_press();
}

void obj_hand_autoclicker_tr::on_begin_step() {
  if (help && holding && id_item) id_item->mt_mouse = pos;
}

void obj_hand_autoclicker_tr::on_destroy() {
  obj_hand_tr::on_destroy();
  if (!help || !holding || !id_item) return;
  id_item->mt_enable = true;
  id_item->alpha = 1;
  // It has come as far as letting go: the part goes into the piece that the hand has reached.
  if (zakonchiv_path && id_item->md) id_item->send_release();
}

Ref<obj_hand_autoclicker_tr> helper_ac_dnd(World& world, Vec2 from, Vec2 to) {
  return helper_dnd<obj_hand_autoclicker_tr>(world, from, to);
}

}  // namespace wf::railway_puzzle
