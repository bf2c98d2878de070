/*
 * Turns touches and keys on the vehicle bar into calls on obj_bar. The catcher notes where a press
 * began, scrolls once when the finger has gone far enough, and otherwise hands the release to
 * tap().
 */
#include "interface/bar/bar_parts.hpp"

#include "core/art/outlines.hpp"
#include "interface/bar/bar.hpp"

namespace wf {
namespace {

constexpr double shown_depth = -17500;
constexpr double hidden_depth = 100;
constexpr double rim_width = 3;

}  // namespace

void obj_bar_element::on_action() { bar->bar_on_element_pressed(*this); }

void obj_bar_element::on_draw(Canvas& canvas) {
  // A vehicle scrolled out of view also drops far back in depth, not just out of sight.
  depth = alpha > 0 ? shown_depth : hidden_depth;
  if (alpha > 0) draw_sprite_outline(canvas, *this, rim_width);
}

void obj_activation_bar_btn::on_create() {
  set_sprite(builtin("spr_bar_handle"));
  bar_line = builtin("spr_bar_line");
}

void obj_activation_bar_btn::on_key(Key key) {
  if (key == Key::up) send_press();
}

void obj_activation_bar_btn::on_draw(Canvas& canvas) {
  canvas.draw_stretched(bar_line, Rect::around(pos, {bar_width, bar_line.height()}));
  draw_self(canvas);
}

obj_bar_swipe::obj_bar_swipe(obj_bar* bar) : bar(bar) {}

void obj_bar_swipe::on_create() { mask = Mask::box(Rect::at({}, bar->open_area().size())); }

void obj_bar_swipe::on_press() {
  if (!swipe_check) prev_tap_position_x = mt_mouse.x;
}

void obj_bar_swipe::on_step() {
  if (!prev_tap_position_x || swipe_check || !beyond_a_tap()) return;
  // Held until the release, so one press scrolls once. With the default distance of 50, a finger
  // going from 400 to 340 brings in the next vehicle from the right.
  swipe_check = true;
  mt_mouse.x < *prev_tap_position_x ? bar->bar_scroll_right() : bar->bar_scroll_left();
}

void obj_bar_swipe::on_release() {
  if (prev_tap_position_x && !beyond_a_tap()) bar->tap(mt_mouse);
  prev_tap_position_x.reset();
  swipe_check = false;
}

// Needs a press in progress; both callers test prev_tap_position_x first.
bool obj_bar_swipe::beyond_a_tap() const {
  return at_least(std::abs(mt_mouse.x - *prev_tap_position_x), bar->layout.swipe_distance);
}

}  // namespace wf
