/*
 * Moves the two getaway props, the road hatch and the helicopter, through their clips. Each clip's
 * end picks the next one, and the last clip of a getaway asks for a replacement robber, so a new
 * one is requested only after the prop has finished. The helicopter and its robber signal each
 * other through the robber's state and its helicopter_waits flag. Both props watch their robber
 * reference and wind up by themselves if the robber is gone.
 */
#include "games/police/robbers/escape.hpp"

#include "core/helpers/log.hpp"
#include "games/police/parts.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/robbers/calls.hpp"
#include "games/police/robbers/robber.hpp"

namespace wf::police {
namespace {

constexpr double feet = 25;
constexpr double below_road = 20;
constexpr double behind = 512;
constexpr double hold_reach = 90;

}  // namespace

void Hatch::on_create() {
  set_sprite(loadSprite("game_policeracing/race/luke.json", "pr_luke"));
  figure.play("idle_close");
  // With no segment near, the hatch keeps the height and angle it was made with. Otherwise it lies
  // along the slope: road heights of 300 and 310 at its two edges give y = 305 + 20 = 325.
  if (const auto segment = nearest_segment(world(), pos)) {
    const double left = road_height(*segment, pos.x - feet);
    const double right = road_height(*segment, pos.x + feet);
    pos.y = (left + right) / 2 + below_road;
    angle = direction({pos.x - feet, left}, {pos.x + feet, right});
  }
}

void Hatch::on_step() {
  if (pos.x < race().camera.x - behind) return destroy();
  // Holds the robber 90 px along the hatch's slope on each step until Robber::step_waiting gives
  // the hatch a speed. The distance has to match hatch_hold in robber.cpp, or the robber would
  // shift from where wait_in put it.
  if (figure.speed == 0 && start && robber) robber->pos.x = pos.x + hold_reach * std::cos(to_radians(angle + 1));
  // The robber that was to drop in has gone another way: nobody is coming, so the hatch shuts. That robber has
  // already been counted as gone.
  if (awaiting && !robber) {
    awaiting = false;
    if (!closing_ && figure.animation() != "idle_close") close(false);
  }
}

void Hatch::close(bool ask_for_robber) {
  // A second call while it is shutting does nothing, so the first caller's choice about asking for
  // a robber stands.
  if (std::exchange(closing_, true)) return;
  ask_when_shut = ask_for_robber;
  snd_close = race().sounds.play(RaceSound::hatch_close);
  figure.play("hatch_close2");
  figure.speed = 1;
}

void Hatch::on_animation_end() {
  if (figure.animation() == "hatch_ open2") {
    figure.play("idle_open");
  } else if (figure.animation() == "hatch_close2") {
    figure.play("idle_close");
    closing_ = false;
    if (ask_when_shut) ask_for_robber(world(), race());
  }
}

void Hatch::on_room_end() {
  // Leaving the room for a pause keeps the hatch, so the chase can go on afterwards.
  if (!leaving_for_pause()) destroy();
}

void Hatch::on_destroy() {
  snd_open.stop();
  snd_close.stop();
}

void Helicopter::on_create() {
  set_sprite(loadSprite("game_policeracing/race/helicopter.json", "pr_helicopter"));
  figure.play("helicopter arrives");
  figure.speed = 1.5;
  scale = both(1.1);
  snd_appear = race().sounds.play(RaceSound::copter_appear);
}

void Helicopter::on_step() {
  const RaceParts& control = race();
  const double middle = control.camera.x - screen().view_x + control.camera.width / 2;
  // Loudness falls off in a straight line from the middle of the view: with a view 1000 px wide,
  // 400 px off gives 0.5, and 800 px or more gives silence.
  const double gain = 1 - clamp01(std::abs(pos.x - middle) / (control.camera.width * 0.8));
  for (const Sound* sound : {&snd_appear, &snd_idle, &snd_away}) sound->set_gain(gain);
  // Its robber was caught, sent off or removed before it could climb in: it must not hover there for ever.
  const bool waiting_for = robber && robber->state == Robber::State::helicopter_waits;
  if (arrived && !leaving_ && !waiting_for) fly_away();
}

void Helicopter::fly_away() {
  // Both the robber's exit and on_step can call this, so only the first call starts the clip and
  // the sound.
  if (std::exchange(leaving_, true)) return;
  snd_idle.stop();
  snd_away = race().sounds.play(RaceSound::copter_away);
  figure.play("helicopter away");
  figure.speed = 1;
}

void Helicopter::on_animation_end() {
  if (figure.animation() == "helicopter arrives") {
    arrived = true;
    if (!robber || robber->state != Robber::State::helicopter_waits) return fly_away();
    snd_idle = race().sounds.play(RaceSound::copter_idle, true);
    figure.play("idle");
    figure.speed = 1;
    // Robber::step_to_copter holds its climbing clip until it sees this flag.
    robber->helicopter_waits = true;
  } else if (figure.animation() == "helicopter away") {
    sd(world(), "chel gone!");
    // The robber that climbed in is destroyed without asking for a successor; the request is made
    // here, once the helicopter has gone.
    ask_for_robber(world(), race());
    destroy();
  }
}

void Helicopter::on_destroy() {
  for (const Sound* sound : {&snd_appear, &snd_idle, &snd_away}) sound->stop();
}

}  // namespace wf::police
