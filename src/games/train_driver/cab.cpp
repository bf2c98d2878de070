/*
 * Moves the throttle with the finger along its track and runs the turn buttons, passing both on to
 * the controller. A pressed button locks all of them until its timer brings it up again.
 */
#include "games/train_driver/cab.hpp"

#include <algorithm>

#include "games/train_driver/controller.hpp"

namespace wf::driver {
namespace {

constexpr double press_seconds = 0.5;

}  // namespace

void ScenePicture::on_animation_end() {
  if (is_main_anim && controller) controller->scene_animation_end(*this);
}

void Throttle::on_create() {
  start_x = pos.x;
  end_x = start_x + travel;
}

void Throttle::on_press() {
  // Keeps the lever from jumping to the finger: taken at 110 while standing at 100, it stands at
  // 140 once the finger reaches 150.
  grip = pos.x - mt_mouse.x;
  md = true;
  first_click = true;
  controller->lever_taken();
}

void Throttle::on_step() {
  if (md) pos.x = std::clamp(mt_mouse.x + grip, start_x, end_x);
}

void Throttle::on_release() {
  // After take_away the lever is no longer held, so the finger's later release reports nothing.
  if (!md) return;
  md = false;
  controller->lever_released();
}

void Throttle::take_away() {
  md = false;
  mt_enable = false;
  need_stop = true;
}

void TurnButton::on_create() {
  set_sprite(spr_idle);
  mt_enable = false;
}

void TurnButton::press(bool by_game) {
  first_click = true;
  click_by_helper = by_game;
  set_sprite(spr_pressed);
  until_up.start(seconds(press_seconds));
  sndPlay("trains_game/sounds/fx_button");
  for (const auto& button : controller->buttons) button->mt_enable = false;
  if (!active) controller->turn(*this);
}

void TurnButton::come_up() {
  set_sprite(spr_idle);
  for (const auto& button : controller->buttons) button->mt_enable = true;
}

}  // namespace wf::driver
