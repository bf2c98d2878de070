/*
 * Keeps a button fixed to the camera's corner and opens the captcha from it; solving that leads to
 * the parents' room.
 */
#include "services/parental/parental_button.hpp"

#include "core/progress/town.hpp"
#include "core/touch/screen_locker.hpp"
#include "services/parental/captcha.hpp"

namespace wf {
namespace {

constexpr double rest_scale = 0.7;
constexpr Vec2 from_corner{48, 48};
constexpr double captcha_depth = -15000;

}  // namespace

void ParentsButton::on_create() {
  btn_auto_align = false;
  set_sprite(builtin("spr_btn_parental"));
  keep_in_corner();
}

void ParentsButton::on_press() {
  // A press is dropped while any screen locker exists, the captcha's own included.
  if (!world().exists<obj_screen_locker>()) obj_btn::on_press();
}

void ParentsButton::on_action() {
  captcha(world(), {this, [this] { room_goto_ext(rm_parental); }}, captcha_depth);
}

// The camera may have moved again since this button's end step.
void ParentsButton::on_draw(Canvas& canvas) {
  keep_in_corner();
  draw_self(canvas);
}

void ParentsButton::keep_in_corner() {
  const double zoom = world().state<TownZoom>().menu_zoom_size;
  // Size and offset both follow the zoom: at 2 the resting scale is 1.4 and the offset 96.
  scale = both(rest_scale * squeeze() * zoom);
  pos = world().camera.top_left() + from_corner * zoom;
}

}  // namespace wf
