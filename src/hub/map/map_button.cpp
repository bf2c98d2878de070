/*
 * Turns a click into a tap only if the finger stayed near its press and the button still listens.
 */
#include "hub/map/map_button.hpp"

namespace wf::hub {

void MapButton::on_press() {
  if (listening()) pressed_at = mt_mouse;
}

void MapButton::on_click() {
  if (pressed_at && within_tap(*pressed_at, mt_mouse) && listening()) on_tap();
}

void MapButton::bounce(std::string_view sound, double step) {
  btn_delta_pos = step;
  pulse_with(sound);
}

}  // namespace wf::hub
