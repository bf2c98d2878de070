/*
 * Makes up random touches and back key presses, one frame to a call. The frames left in each
 * `Touch` decide whether `fidget` carries a finger on or may land a new one, so they must agree
 * with what the `Input` holds; `let_go` therefore clears both.
 */
#include "drive/monkey.hpp"

namespace wf {
namespace {

// Chances in one frame.
constexpr double first_finger_lands = 0.25;
constexpr double other_finger_lands = 0.02;
constexpr double whole_hand_lands = 0.004;
constexpr double back_key_is_pressed = 0.003;

// Of all touches, half are taps, 0.5 × 0.25 = 0.125 are holds and the other 0.375 are drags.
constexpr double share_of_taps = 0.5;
constexpr double share_of_holds = 0.25;  // of what is not a tap

}  // namespace

void Monkey::fidget() {
  const bool whole_hand = random_.chance(whole_hand_lands);
  for (int slot = 0; slot < touch_slots; ++slot) {
    if (touches_[slot].frames_left > 0) {
      carry_on(slot);
    } else if (whole_hand || random_.chance(slot == 0 ? first_finger_lands : other_finger_lands)) {
      land(slot);
    }
  }
  if (random_.chance(back_key_is_pressed)) press_back();
}

void Monkey::let_go() {
  input_.release_all();
  touches_ = {};
}

void Monkey::back_out() {
  let_go();
  press_back();
}

void Monkey::land(int slot) {
  Touch& touch = touches_[slot];
  const bool tap = random_.chance(share_of_taps);
  touch.at = anywhere();
  touch.frames_left = tap ? random_.whole(1, 3) : random_.whole(4, 45);
  // A drag spreads its way evenly: from x 0.2 to 0.8 in 30 frames is 0.02 a frame.
  touch.step = tap || random_.chance(share_of_holds) ? Vec2{} : (anywhere() - touch.at) / touch.frames_left;
  input_.finger_down(slot, {touch.at.x, touch.at.y});
}

void Monkey::carry_on(int slot) {
  Touch& touch = touches_[slot];
  touch.at += touch.step;
  input_.finger_move(slot, {touch.at.x, touch.at.y});
  if (--touch.frames_left == 0) input_.finger_up(slot);
}

void Monkey::press_back() {
  if (input_.held(Key::back)) return;
  input_.key_down(Key::back);
  input_.key_up(Key::back);
}

Vec2 Monkey::anywhere() { return {random_.real(0, 1), random_.real(0, 1)}; }

}  // namespace wf
