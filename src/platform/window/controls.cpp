/*
 * Sorts SDL events into touches and keys for `input_`. Fingers and the left mouse button share
 * `slots_`: a press claims a free slot, and later moves and the release find it again by the
 * pointer's number. The mouse uses slot 0 and no other, so a finger there shuts it out. Positions
 * go through the letterbox first; keys need no slot.
 */
#include "platform/window/controls.hpp"

#include <SDL.h>

#include <algorithm>

namespace wf {
namespace {

// Relies on `Key` listing each run (letters, digits, function keys, keypad 1 to 9) in SDL's order
// without gaps: SDLK_c is 2 after SDLK_a, so it gives the second key after `Key::a`.
Key key_after(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

std::optional<Key> key_of(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return key_after(Key::a, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return key_after(Key::digit_0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return key_after(Key::f1, code - SDLK_F1);
  // SDL numbers keypad 0 after keypad 9, so it can't join the run from 1 and has its own case
  // below.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return key_after(Key::kp_1, code - SDLK_KP_1);
  switch (code) {
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_TAB: return Key::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_ESCAPE: return Key::escape;
    case SDLK_SPACE: return Key::space;
    case SDLK_DELETE: return Key::del;
    case SDLK_INSERT: return Key::insert;
    case SDLK_HOME: return Key::home;
    case SDLK_END: return Key::end;
    case SDLK_PAGEUP: return Key::page_up;
    case SDLK_PAGEDOWN: return Key::page_down;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::control;
    case SDLK_LALT:
    case SDLK_RALT: return Key::alt;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return Key::plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Key::minus;
    case SDLK_COMMA: return Key::comma;
    case SDLK_PERIOD: return Key::period;
    case SDLK_KP_0: return Key::kp_0;
    case SDLK_KP_MULTIPLY: return Key::kp_multiply;
    case SDLK_KP_PERIOD: return Key::kp_decimal;
    default: return {};
  }
}

// Takes the middle of the mouse's pixel: x = 0 in a window 100 wide becomes 0.005, not the very
// edge.
PicturePoint mouse_on_picture(int x, int y, const Letterbox& box) {
  return box.on_picture((x + 0.5) / box.window.width, (y + 0.5) / box.window.height);
}

}  // namespace

// With a window of 200 by 100 and a square frame, `spare` is 2: the picture fills the middle half,
// so x = 0.25 maps to 0, x = 0.75 to 1, and y stays as it is. An empty frame counts as filling the
// window.
PicturePoint Letterbox::on_picture(double x, double y) const {
  // Above 1 the bars are at the sides, below 1 at the top and bottom.
  const double spare = frame.width <= 0 || frame.height <= 0
                           ? 1
                           : static_cast<double>(window.width) * frame.height / window.height / frame.width;
  // Stretches about the middle. The lower limit of 1 leaves the axis without bars alone, and the
  // clamp gives points on the bars to the nearest edge.
  const auto across = [](double share, double stretch) {
    return std::clamp(0.5 + (share - 0.5) * std::max(stretch, 1.0), 0.0, 1.0);
  };
  return {across(x, spare), across(y, 1 / spare)};
}

void Controls::handle(const SDL_Event& event, const Letterbox& box) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handle_finger(event, box); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handle_mouse_button(event, box); break;
    case SDL_MOUSEMOTION:
      // A free slot 0 passes too, so the mouse also moves the pointer while no button is down.
      if (slots_[0].value_or(mouse) != mouse) break;
      input_.finger_move(0, mouse_on_picture(event.motion.x, event.motion.y, box));
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.y == 0) break;
      // A wheel never reports a release, so each event makes a whole press, however far the wheel
      // turned.
      for (const bool down : {true, false}) set_key(event.wheel.y > 0 ? Key::wheel_up : Key::wheel_down, down);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: set_key(key_of(event.key.keysym.sym), event.type == SDL_KEYDOWN); break;
    default: break;
  }
}

void Controls::release_all() {
  // Forgetting the owners matters as much as the release: a finger still on the glass then finds
  // no slot, and its moves and its lifting are ignored until it goes down anew.
  slots_ = {};
  input_.release_all();
}

void Controls::handle_finger(const SDL_Event& event, const Letterbox& box) {
  const Pointer finger = event.tfinger.fingerId;
  const PicturePoint at = box.on_picture(event.tfinger.x, event.tfinger.y);
  if (const auto slot = slot_of(finger)) {
    // The move comes before the release, so that the touch ends where the finger left.
    input_.finger_move(*slot, at);
    if (event.type != SDL_FINGERUP) return;
    input_.finger_up(*slot);
    slots_[*slot].reset();
  } else if (const auto free = slot_of(std::nullopt); free && event.type == SDL_FINGERDOWN) {
    // Claimed on a press alone. With all slots taken the finger is ignored until it lifts and
    // finds one free.
    slots_[*free] = finger;
    input_.finger_down(*free, at);
  }
}

void Controls::handle_mouse_button(const SDL_Event& event, const Letterbox& box) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (event.button.button == SDL_BUTTON_RIGHT) set_key(Key::mouse_right, down);
  if (event.button.button == SDL_BUTTON_MIDDLE) set_key(Key::mouse_middle, down);
  if (event.button.button != SDL_BUTTON_LEFT) return;
  // If a finger holds slot 0 the click is dropped, and its release too, because the slot then
  // isn't the mouse's.
  if (down && !slots_[0]) {
    slots_[0] = mouse;
    input_.finger_down(0, mouse_on_picture(event.button.x, event.button.y, box));
  } else if (!down && slots_[0] == mouse) {
    slots_[0].reset();
    input_.finger_up(0);
  }
}

void Controls::set_key(std::optional<Key> key, bool down) {
  if (!key) return;
  if (down) {
    input_.key_down(*key);
  } else {
    input_.key_up(*key);
  }
}

// An empty `pointer` equals an empty slot, so `slot_of(std::nullopt)` gives the lowest free one.
std::optional<int> Controls::slot_of(std::optional<Pointer> pointer) const {
  const auto* found = std::find(slots_.begin(), slots_.end(), pointer);
  if (found == slots_.end()) return {};
  return static_cast<int>(found - slots_.begin());
}

}  // namespace wf
