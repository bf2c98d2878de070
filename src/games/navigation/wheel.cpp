/*
 * Swings the steering wheel out and back in timed steps, either along with the ship's turn or as a
 * short jerk with a delayed sound. Both entries set the swing up and start one timer, whose
 * handler restarts it until the swing is over.
 */
#include "games/navigation/wheel.hpp"

#include <cmath>

#include "games/navigation/controller.hpp"
#include "games/navigation/folders.hpp"

namespace wf::navigation {
namespace {

constexpr int wheel_step_frames = 2;
constexpr double complaint_delay = 0.2;

}  // namespace

void ShipWheel::on_create() {
  set_sprite(loadSprite(path(art, fmt::format("cabina/wheel_{}.png", variant)), "spr_cab_wheel"));
}

void ShipWheel::turn() {
  if (const auto ship = world().find<Ship>()) rotate_direction = ship->rotate_direction;
  spin_step.start(wheel_step_frames);
}

void ShipWheel::wrong_turn(int direction, double speed, double length, double default_length) {
  rotate_direction = direction;
  current_rotate_speed = speed;
  current_rotate_length = length;
  default_rotate_length = default_length;
  spin_step.start(wheel_step_frames);
  complaint.start(seconds(complaint_delay));
}

void ShipWheel::spin() {
  rotate = true;
  // The outward half ends here. With a length of 10 and steps of 2.2, the count runs 10, 7.8 and
  // so on down to -12, then climbs back with step and direction both reversed.
  if (current_rotate_length <= -default_rotate_length) {
    rotate_per_alarm = -rotate_per_alarm;
    rotate_direction = -rotate_direction;
  }
  if (current_rotate_length > default_rotate_length) {
    rotate_per_alarm = -rotate_per_alarm;
    current_rotate_speed = default_rotate_speed;
    const auto* control = world().find<Voyage>().get();
    auto* ship = world().find<Ship>().get();
    if (control && ship && world().exists<Port>()) {
      default_rotate_length = ship->rotate_speed * turn_share;
    }
    current_rotate_length = default_rotate_length;
    if (control && ship && control->target_is_port()) ship->silence_turn();
    rotate = false;
    return;
  }
  current_rotate_length -= rotate_per_alarm;
  spin_step.start(wheel_step_frames);
  // The angle moves fastest as the count passes zero and hardly at all near either end.
  angle += (default_rotate_length - std::abs(current_rotate_length)) * rotate_direction;
}

void ShipWheel::complain() { sndPlay("island_game/sound/option/gc_drag_start"); }

}  // namespace wf::navigation
