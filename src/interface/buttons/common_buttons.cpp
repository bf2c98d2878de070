/*
 * Sets up the ready-made buttons that close a window or lead back to the main menu room; their
 * pictures and placing are fixed on creation.
 */
#include "interface/buttons/common_buttons.hpp"

namespace wf {
namespace {

constexpr Vec2 close_from_corner{-22, 30};

}  // namespace

void obj_btn_close::on_create() {
  set_sprite(builtin("spr_btn_close"));
  btn_auto_align = false;
}

Ref<obj_btn_close> add_close_button(const Instance& window, Callback on_close) {
  const Vec2 corner{window.box().right, window.box().top};
  // The offset grows with the window: at scale 0.9 it is -19.8, 27, which keeps the cross on the
  // same spot of the frame.
  auto button = window.world().create<obj_btn_close>(corner + close_from_corner * window.scale, window.depth - 1,
                                                     std::move(on_close));
  button->scale = window.scale;
  return button;
}

void obj_btnBack::on_create() {
  set_sprite(builtin("spr_btn_home"));
  track_back_key = true;
  btn_auto_align = false;
  pos += view().top_left();
}

void obj_btnBack::on_action() {
  room_goto_ext_i(rm_main_menu);
  disable_particles(world());
}

void BackToTownButton::on_create() {
  set_sprite(builtin("spr_btn_back"));
  track_back_key = true;
}

}  // namespace wf
