/*
 * Fills a room with labelled buttons that jump to other rooms, on the desktop build only.
 * add_dev_rooms registers the room, entering it creates obj_dev_control, and that object turns
 * each entry of the table into an obj_btn_dev. When a button acts, its mode decides between
 * changing the room and recording a number in the shared DevChoice state.
 */
#include "app/dev/menu.hpp"

#include "app/dev/probes.hpp"
#include "interface/text/text_sprites.hpp"

namespace wf {
namespace {

constexpr double usual_scale = 0.7;
constexpr double menu_scale = 0.5;
constexpr int label_size = 36;

struct MenuEntry {
  std::string_view label;
  RoomId room;
  Vec2 share_of_view;
};

constexpr MenuEntry games[] = {
    {"rescue", rm_rescue, {0.1, 0.1}},       {"logs", rm_log_clean, {0.3, 0.1}},
    {"race", rm_race_to_shop, {0.3, 0.2}},   {"reaction click", rm_pit_repair, {0.1, 0.2}},
    {"arrow", rm_arrow_control, {0.1, 0.3}}, {"statue", rm_statue_repair, {0.1, 0.4}},
    {"test", rm_test_room, {0.1, 0.5}},
};
constexpr MenuEntry way_back{"back", rm_main_menu, {0.9, 0.8}};

}  // namespace

void obj_btn_dev::on_create() {
  if (!world().desktop()) return destroy();
  btn_auto_align = false;
  set_sprite(builtin("spr_btnEmpty"));
  scale = both(usual_scale);
  label = text_to_sprite(world(), text, label_size);
  // The button keeps ownership of the drawn label in `label`, and `spr` only borrows it, so
  // `label` must not be reset while `spr` points to it.
  spr = label.get();
  col = colours::black;
}

void obj_btn_dev::on_press() {
  if (visible) obj_btn_text::on_press();
}

void obj_btn_dev::on_action() {
  switch (mode) {
    case Mode::room: room_goto_ext(rm); break;
    case Mode::chapter: world().state<DevChoice>().cur_chapter = ind_cha; break;
    case Mode::stage: world().state<DevChoice>().cur_stage = ind_stage; break;
  }
}

void obj_dev_go_to_room::on_create() {
  if (!world().desktop()) return destroy();
  set_sprite(builtin("spr_btn_play"));
}

void obj_dev_control::on_create() {
  const double half_button = std::floor(builtin("spr_btnEmpty").width() / 2);
  const auto add = [this](const MenuEntry& entry, double shift) {
    // A share of 0.1 in a view 1000 wide lands 100 from its left edge, before the shift is added.
    const Vec2 place = view().top_left() + view().size() * entry.share_of_view + Vec2{shift, 0};
    create<obj_btn_dev>(place, 0, entry.label, entry.room)->scale = both(menu_scale);
  };
  for (const MenuEntry& game : games) add(game, half_button);
  // This entry sits near the right edge, so its shift is negative and moves it inwards.
  add(way_back, -half_button);
  create<obj_dev_go_to_room>({800, 100});
  create<obj_test_icon>({800, 220});
  create<debug_14>({512, 400});
}

void add_dev_rooms(World& world) {
  if (world.desktop()) world.add_room({rm_menu_dev, [](World& entered) { entered.create<obj_dev_control>(); }});
}

}  // namespace wf
