/*
 * Animates the horn, the throttle and the steering arrows. The horn sends a crossing boat off and
 * takes down the hint, the throttle comes to rest on the same frame after each pull, and the
 * arrows poll Voyage for target_side on a repeating timer. Horn and arrows look Voyage up at each
 * use, so they cope with its absence.
 */
#include "games/navigation/console.hpp"

#include "games/navigation/controller.hpp"
#include "games/navigation/folders.hpp"

namespace wf::navigation {
namespace {

constexpr double pulse_top = 1.2;
constexpr double pulse_grow = 0.02;
constexpr double pulse_shrink = 0.03;
constexpr int pulse_phases = 4;

constexpr double lever_speed = 0.5;

constexpr int arrow_check = 15;
constexpr double arrow_first_wait = 2.5;
constexpr int arrow_plays_to_warn = 3;
constexpr double arrow_scale = 0.9;
constexpr Colour warning_yellow{255, 255, 0};

}  // namespace

// The horn.

void Horn::on_create() {
  set_sprite(loadSprite(path(art, "cabina/cab_beep.json"), "spr_cab_beep"));
  figure.play("idle");
}

void Horn::on_press() {
  const auto control = world().find<Voyage>();
  // Presses are ignored while is_first_boat holds, but signal has no such check, so hoot_for_child
  // can still sound the horn.
  if (!control || control->is_first_boat()) return;
  beep = true;
  signal();
}

void Horn::signal() {
  Voyage* control = world().find<Voyage>().get();
  const auto boat = world().find<CrossingBoat>();
  if (boat) boat->move_out();
  figure.play("action");
  if (boat && control && control->help.show) control->hide_help();
  if (const auto ship = world().find<Ship>()) ship->sound_horn();
}

void Horn::on_animation_end() {
  if (figure.animation() == "action") figure.play("idle");
}

void Horn::on_step() {
  // Two pulses: phases 0 and 2 grow the horn from 1 to 1.2 in about ten steps, 1 and 3 shrink it
  // back in about seven. The count then stays at 4, so this runs only once.
  if (!lt_blink) return;
  switch (lt_blink_cnt) {
    case 0:
    case 2:
      lt_blink_size += pulse_grow;
      if (lt_blink_size >= pulse_top) ++lt_blink_cnt;
      break;
    case 1:
    case 3:
      lt_blink_size -= pulse_shrink;
      if (lt_blink_size <= 1) {
        lt_blink_size = 1;
        ++lt_blink_cnt;
      }
      break;
    default: break;
  }
  if (lt_blink_cnt >= pulse_phases) lt_blink = false;
  scale = both(lt_blink_size);
}

// The lever.

void Throttle::on_create() {
  set_sprite(loadSprite(path(art, fmt::format("cabina/lever_{}.json", variant)), "spr_cab_lever"));
  // The frame and speed are set after play, so the lever starts at rest instead of running the
  // animation.
  figure.play("action_1");
  figure.frame = rest_frame;
  figure.speed = 0;
}

void Throttle::pull(std::string_view animation) {
  figure.play(animation);
  figure.speed = lever_speed;
}

void Throttle::on_animation_end() {
  figure.frame = rest_frame;
  figure.speed = 0;
}

// The arrows.

void ConsoleArrows::on_create() {
  set_sprite(loadSprite(path(art, "cabina/strelka.json"), "spr_strelki_kabina"));
  figure.play("idle");
  scale = both(arrow_scale);
  check_timer.start(arrow_check);
}

void ConsoleArrows::check() {
  // Restarted before any return, so that the polling goes on whatever the check finds.
  check_timer.start(arrow_check);
  const auto control = world().find<Voyage>();
  if (!control) return;
  if (control->steering_tutorial_due() && control->light_tutor.help_barrier_count == 1) return;
  if (control->target_side == 0) {
    idle = true;
    return;
  }
  idle = false;
  if (!show) {
    show = true;
    // The first check to find a side waits 2.5 seconds in place of the usual gap, and a later one
    // starts the arrow.
    check_timer.start(seconds(arrow_first_wait));
    return;
  }
  const std::string_view way = control->target_side < 0 ? "left" : "right";
  if (figure.animation() != way) figure.play(way);
}

void ConsoleArrows::on_animation_end() {
  // The idle flag takes effect only here, so an arrow that is playing finishes first.
  if (idle) {
    figure.play("idle");
    tint = colours::white;
    plays_pointing = 0;
    show = false;
  } else if (figure.animation() != "idle") {
    // The third finished play turns the arrows yellow.
    if (++plays_pointing == arrow_plays_to_warn) tint = warning_yellow;
  }
}

}  // namespace wf::navigation
