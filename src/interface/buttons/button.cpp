/*
 * Runs the press animation of buttons and delays their action until it ends. A press makes btn_pos
 * non-zero, each step advances it, and at 1 the button resets, ends the pulse and acts.
 */
#include "interface/buttons/button.hpp"

namespace wf {
namespace {

constexpr double tightest_squeeze = 0.95;

}  // namespace

PulsingButton::PulsingButton(Sprite picture, Callback action) : action(std::move(action)) {
  set_sprite(std::move(picture));
}

// Full size at both ends and smallest halfway: btn_pos 0.25 gives 0.975, 0.5 gives 0.95.
double PulsingButton::squeeze() const { return lerp(tightest_squeeze, 1, std::abs(2 * btn_pos - 1)); }

void PulsingButton::on_press() {
  if (pulsing()) return;
  btn_pos = btn_delta_pos;
  btn_start_scale = scale.x;
}

void PulsingButton::on_step() {
  if (!pulsing()) return;
  btn_pos = approach(btn_pos, 1, btn_delta_pos);
  scale = both(btn_start_scale * squeeze());
  if (btn_pos < 1) return;
  btn_pos = 0;
  on_pulse_end();
  on_action();
}

void PulsingButton::on_room_start() {
  if (btn_auto_align) align_ui(btn_align_type);
}

void PulsingButton::on_draw(Canvas& canvas) {
  draw_self(canvas);
  canvas.draw(spr, pos, {.scale = scale, .tint = col, .alpha = alpha});
}

void obj_btn::pulse_with(std::string_view sound) {
  if (pulsing()) return;
  snd(sound);
  PulsingButton::on_press();
  enable_buttons(false);
}

void obj_btn::enable_buttons(bool enable) {
  for (obj_btn& button : world().all<obj_btn>()) {
    // Disabling spares the pressed button itself; enabling reaches them all.
    if (enable || &button != this) button.mt_enable = enable;
  }
}

bool btn_frozen(World& world) { return std::ranges::any_of(world.all<obj_btn>(), &obj_btn::pulsing); }

}  // namespace wf
