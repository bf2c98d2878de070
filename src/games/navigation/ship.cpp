/*
 * Runs the ship on timers: it shifts the world sideways to turn, enlarges the target to seem to
 * sail on, and plays the sounds that go with both. Turning, braking and speeding up are callbacks
 * that restart their own timer until done, while rotate and move_is turn away a repeated order.
 * Nothing here changes the ship's own place. Rocking runs in on_step, apart from these timers.
 */
#include "games/navigation/ship.hpp"

#include <algorithm>
#include <cmath>

#include "core/progress/island.hpp"
#include "games/navigation/controller.hpp"
#include "games/navigation/folders.hpp"

namespace wf::navigation {
namespace {

constexpr Vec2 cabin_place{512, 288};
// The wheel and the throttle stand on the console wholly in view whatever the screen's shape: on a wide one they
// rise towards the windscreen.
constexpr Vec2 wheel_place{506, 560};
constexpr double wheel_scale = 0.66;
constexpr double wheel_radius = 200 * wheel_scale;  // its handles', as drawn about the hub
constexpr double throttle_foot = 600;               // the shadow under its quadrant, in the cabin's coordinates
constexpr double console_margin = 12;               // beyond the cabin's rocking
constexpr Vec2 horn_place{583, 288};
constexpr double cabin_depth = -20;
constexpr double control_depth = -25;

constexpr int turn_step_frames = 2;
constexpr double quiet_turn_size = 10;
constexpr double small_turn_pitch = 0.6;

constexpr double braking_step = 0.001 / 60;
constexpr double port_speed_up = 1.5;
constexpr double port_growth_share = 1.0 / 9;
constexpr double port_growth_until = 0.25;
constexpr double approach_sinking = 0.16;
constexpr double passing_slide = 3.4;
constexpr double passing_growth = 1 / 0.5;
constexpr double sinking_gain = 0.04;

constexpr double wheel_sway = 0.07;
constexpr double bob_share = 0.05;
constexpr double second_computer_first = 4;
constexpr double computer_gain = 0.2;
constexpr double radio_gain = 0.5;

}  // namespace

Voyage* Ship::controller() const { return world().find<Voyage>().get(); }

void Ship::on_create() {
  cabin_record = cabin_of(world(), island_get_trans_name(world()));
  cabin = create<Cabin>(cabin_place, cabin_depth, cabin_record.variant);
  // With the view ending at y 576, bottom is 564 and the wheel's radius 132, so the hub goes to
  // 432 instead of 560. The throttle rises by 600 - 564 = 36 px; max keeps it from moving down on
  // a taller view.
  const double bottom = screen().view_y_2 - console_margin;
  const Vec2 wheel_at{wheel_place.x, std::min(wheel_place.y, bottom - wheel_radius)};
  wheel = create<ShipWheel>(wheel_at, control_depth, cabin_record.variant, rotate_speed * ShipWheel::turn_share,
                            rotate_direction);
  wheel->scale = both(wheel_scale);
  beep = create<Horn>(horn_place, control_depth);
  const Vec2 throttle_at = cabin_place - Vec2{0, std::max(0.0, throttle_foot - bottom)};
  lever = create<Throttle>(throttle_at, control_depth, cabin_record.variant);
  noise = sndPlay(path(sounds, "gc_cabin_noize"), {.loop = true});
  engine = sndPlay(path(sounds, "gc_engine"), {.loop = true});
  if (cabin_record.computer_period > 0) first_computer.start(seconds(cabin_record.computer_period));
  second_computer.start(seconds(second_computer_first));
  restart_radio();
}

void Ship::silence(Ref<obj_snd>& sound) {
  if (sound) sound->stop();
  sound.destroy();
}

// Turning.

void Ship::turn(int direction) {
  // An order during a turn is dropped, since a new rotate_direction would reverse the rest of the
  // shift.
  if (rotate || direction == 0) return;
  rotate_direction = direction;
  rotate = true;
  if (wheel) wheel->turn();
  radio.stop();
  turn_timer.start(seconds(1.0 / 3));
  silence(turning);
  turning = sndPlay(cabin_record.turn_sound);
  if (turning && rotate_speed < quiet_turn_size) turning->sound.set_pitch(small_turn_pitch);
}

// With rotate_speed 19 the steps shift the sea by 1, 2, up to 19 and back down to 0, which adds up
// to 361 = 19 * 19, the value of get_rotate_width. A change to the steps must keep that sum, or
// the two no longer agree.
void Ship::turn_step() {
  if (ship_rotate_speed <= -rotate_speed) {
    // Put back to the starting value, or the next turn would end on its first step.
    ship_rotate_speed = rotate_speed;
    rotate = false;
    restart_radio();
    return;
  }
  ship_rotate_speed -= 1;
  const double dx = (rotate_speed - std::abs(ship_rotate_speed)) * rotate_direction;
  for (Sea& sea : world().all<Sea>()) sea.shift(dx);
  if (const auto port = world().find<Port>()) port->pos.x += dx;
  if (const auto boat = world().find<CrossingBoat>()) boat->pos.x += dx;
  if (const auto barrier = world().find<Barrier>()) barrier->pos.x += dx;
  turn_timer.start(turn_step_frames);
}

void Ship::silence_turn() { silence(turning); }

// Going ahead.

void Ship::move(NavigationTarget& target) {
  const auto boat = world().find<CrossingBoat>();
  // A boat keeps its height, and its scale.x is negative when it heads left, so the growth must
  // carry the same sign.
  const double dy = boat ? 0 : approach_sinking;
  const double dir = boat ? boat->move_direction : 1;
  double speed = line_speed;
  const auto port = world().find<Port>();
  if (port.get() == &target) {
    speed *= port_speed_up;
    if (Voyage* control = controller()) control->remove_pause_button();
  }
  target.scale.x += speed * dir;
  target.scale.y += speed;
  target.pos.y += dy;
  // While a barrier ahead is under 0.25, the port behind it grows at a ninth of the speed and
  // sinks an eighth as fast. When the port itself is the target, this comes on top of its own
  // growth.
  if (target.scale.x < port_growth_until && port) {
    port->scale += both(speed * port_growth_share);
    port->pos.y += dy / 8;
  }
}

void Ship::target_move_out(NavigationTarget& target) {
  const bool boat = world().exists<CrossingBoat>();
  const double side = target.pos.x > world().room().size.x / 2 ? 1 : -1;
  const double dir = boat ? world().find<CrossingBoat>()->move_direction : 1;
  target.pos.y += target.move_out_speed_y;
  // A barrier's 0.1 gains 0.04 a call and settles at 1.02 after 23 calls; a boat's stays 0, so it
  // leaves level.
  if (target.move_out_speed_y < 1 && !boat) target.move_out_speed_y += sinking_gain;
  target.pos.x += passing_slide * side;
  target.scale.x += line_speed * passing_growth * dir;
  target.scale.y += line_speed * passing_growth;
}

void Ship::stop() {
  if (!move_is) return;
  if (lever) lever->stop();
  braking.start(1);
  silence(starting);
  silence(noise);
  silence(stopping);
  stopping = sndPlay(path(sounds, "gc_cabin_stoping"));
  move_is = false;
}

// From the first speed, 0.0008925, it takes 54 steps to reach 0. The target is moved on at each of
// them, so the ship glides to rest.
void Ship::slow_down() {
  if (line_speed <= 0) return;
  line_speed = std::max(0.0, line_speed - braking_step);
  if (Voyage* control = controller(); control && control->target) move(*control->target);
  if (line_speed > 0) return braking.start(1);
  silence(stopping);
}

void Ship::start() {
  if (move_is) return;
  // Braking steps left running would pull the speed down while speed_up raises it.
  braking.stop();
  if (lever) lever->start();
  accelerating.start(seconds(1));
  silence(stopping);
  silence(noise);
  silence(starting);
  starting = sndPlay(path(sounds, "gc_cabin_start"));
  move_is = true;
}

// A start from rest needs about 63 steps at 60 frames a second. The steady noise replaces the
// starting sound only once top_speed is reached.
void Ship::speed_up() {
  if (line_speed < top_speed) {
    line_speed = std::min(top_speed, line_speed + 0.001 / world().room().speed);
    if (Voyage* control = controller(); control && control->target) move(*control->target);
  }
  if (line_speed < top_speed) return accelerating.start(1);
  silence(starting);
  start_noise();
}

void Ship::start_noise() {
  silence(noise);
  noise = sndPlay(path(sounds, "gc_cabin_noize"), {.loop = true});
}

// Rocking, and the cabin's own sounds.

void Ship::on_step() {
  // The direction flips at 150 and from then on once in 300 steps, so at 0.07 a step the sway
  // reaches 10.5 to either side of where the wheel began.
  if (free_move_count == free_rotate_size) free_rotate_direction = -free_rotate_direction;
  if (free_move_count == 2 * free_rotate_size) free_move_count = 0;
  ++free_move_count;
  if (wheel) wheel->angle += wheel_sway * free_rotate_direction;

  if (free_wave_count == 2 * free_wave_size) free_wave_count = 0;
  // Counts below 115 lift the cabin by 0.1 px a step, 115 holds it still and those above lower it.
  const int from_middle = free_wave_count - free_wave_size;
  wave(2 * ((from_middle > 0) - (from_middle < 0)));
  ++free_wave_count;
}

void Ship::wave(double d) {
  const double dy = bob_share * d;
  if (cabin) cabin->pos.y += dy;
  if (beep) beep->pos.y += dy;
  if (lever) lever->pos.y += dy;
  if (wheel) wheel->pos.y += dy;
}

bool Ship::horn_sounding() const { return horn && horn->sound; }

void Ship::sound_horn() {
  // A press during the blast is ignored and does not start the sound over.
  if (horn_sounding()) return;
  horn = sndPlay(cabin_record.signal_sound);
}

void Ship::beep_first_computer() {
  first_computer.start(seconds(cabin_record.computer_period));
  if (const auto beep_sound = sndPlay(path(sounds, "gc_computer_1"))) beep_sound->sound.set_gain(computer_gain);
}

void Ship::beep_second_computer() {
  second_computer.start(seconds(CabinRecord::background_period));
  if (const auto beep_sound = sndPlay(path(sounds, "gc_computer_2"))) beep_sound->sound.set_gain(computer_gain);
}

void Ship::restart_radio() {
  if (cabin_record.radio_period > 0) radio.start(seconds(cabin_record.radio_period));
}

void Ship::play_radio() {
  restart_radio();
  if (const auto chatter = sndPlay(path(sounds, "gc_radio"))) chatter->sound.set_gain(radio_gain);
}

}  // namespace wf::navigation
