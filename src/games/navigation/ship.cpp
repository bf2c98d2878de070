#include "games/navigation/ship.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "core/progress/island.hpp"
#include "games/navigation/controller.hpp"

namespace wf::navigation {
namespace {

constexpr std::string_view art = "island_game/boats/";
constexpr std::string_view sounds = "island_game/sound/game/";

constexpr Vec2 cabin_place{512, 288};
constexpr Vec2 wheel_place{506, 560};
constexpr Vec2 horn_place{583, 288};
constexpr double cabin_depth = -20;
constexpr double control_depth = -25;

constexpr double wave_y = 140;
constexpr double fog_band_y = 185;
constexpr double wave_depth = -10;
constexpr double fog_band_depth = -11;
constexpr double fog_band_stretch = 1.2;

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
constexpr double background_period = 8;
constexpr double computer_gain = 0.2;
constexpr double radio_gain = 0.5;

constexpr double wheel_turn_share = 1.1;
constexpr int wheel_step_frames = 2;
constexpr double complaint_delay = 0.2;

constexpr double lever_speed = 0.5;

constexpr double pulse_top = 1.2;
constexpr double pulse_grow = 0.02;
constexpr double pulse_shrink = 0.03;
constexpr int pulse_phases = 4;

constexpr int arrow_check = 15;
constexpr double arrow_first_wait = 2.5;
constexpr int arrow_plays_to_warn = 3;
constexpr double arrow_scale = 0.9;
constexpr Colour warning_yellow{255, 255, 0};

// The radio and the monitor, which give way to the banner while ads are on.
constexpr std::array faded_slots{"m1_0",        "m1_1",        "m1_2",        "m1_3",     "m1_4",      "m1_5",
                                 "mo1_voln_01", "mo1_voln_02", "mo1_voln_03", "mo1_dots", "mo1_dots2", "mo1_dots3"};
constexpr std::array emptied_slots{"rad_korpus", "rad__arrow",   "rad_btns",    "rad_rele",    "rad_shnur",
                                   "mo1_tochki", "m1_0",         "m1_1",        "m1_2",        "m1_3",
                                   "m1_4",       "m1_5",         "mo1_dots",    "mo1_sun",     "mo1_dots2",
                                   "mo1_dots3",  "mo1_monitor1", "mo1_voln_01", "mo1_voln_02", "mo1_voln_03"};

std::string path(std::string_view folder, std::string_view file) { return fmt::format("{}{}", folder, file); }

const CabinRecord wood_cabine{"1", 0, path(sounds, "gc_cabin_turn"), path(sounds, "gc_signal_1"), background_period};
const CabinRecord metal_cabine{"2", background_period, path(sounds, "gc_cabin_2_turn"), path(sounds, "gc_signal_2"), 0};

}  // namespace

const CabinRecord& cabin_of(std::string_view short_name) {
  constexpr std::array wooden{"g7", "g21", "g4", "g6", "g9", "g15", "g1", "g2", "g5", "g12"};
  return std::ranges::find(wooden, short_name) != wooden.end() ? wood_cabine : metal_cabine;
}

// The sea.

void island_obj_g5_sea::on_create() {
  set_sprite(loadSprite(path(art, "background/sea_back.png"), "spr_sea"));
  sea_wave = create<island_obj_game_static_anim>({pos.x, wave_y}, wave_depth);
  sea_wave->f_static_sprite_set(loadSprite(path(art, "background/bg_sea.json"), "spr_sea_wave"), colours::white);
  sea_fog = create<island_obj_game_static_anim>({pos.x, fog_band_y}, fog_band_depth);
  sea_fog->f_static_sprite_set(loadSprite(path(art, "background/horizont_fog.png"), "spr_horizont_fog"),
                               colours::white);
  sea_fog->scale.x = fog_band_stretch;
}

void island_obj_g5_sea::shift(double dx) {
  pos.x += dx;
  if (sea_wave) sea_wave->pos.x += dx;
  if (sea_fog) sea_fog->pos.x += dx;
}

void island_obj_g5_sea::on_draw(Canvas& canvas) {
  if (sprite()) draw_self(canvas);
}

// The cabin.

void island_obj_g5_cabine::on_create() {
  set_sprite(loadSprite(path(art, fmt::format("cabina/cabina_{}.json", variant)), "spr_cabina"));
  if (!switches().ad) return;
  for (const std::string_view slot : faded_slots) figure.set_slot_colour(slot, colours::white, 0);
  for (const std::string_view slot : emptied_slots) figure.set_attachment(slot, "");
}

// The wheel.

void island_obj_g5_wheel::on_create() {
  set_sprite(loadSprite(path(art, fmt::format("cabina/wheel_{}.png", variant)), "spr_cab_wheel"));
}

void island_obj_g5_wheel::turn() {
  if (const auto ship = world().find<island_obj_g5_ship>()) rotate_direction = ship->rotate_direction;
  spin_step.start(wheel_step_frames);
}

void island_obj_g5_wheel::wrong_turn(int direction, double speed, double length, double default_length) {
  rotate_direction = direction;
  current_rotate_speed = speed;
  current_rotate_length = length;
  default_rotate_length = default_length;
  spin_step.start(wheel_step_frames);
  complaint.start(seconds(complaint_delay));
}

void island_obj_g5_wheel::spin() {
  rotate = true;
  if (current_rotate_length <= -default_rotate_length) {
    rotate_per_alarm = -rotate_per_alarm;
    rotate_direction = -rotate_direction;
  }
  if (current_rotate_length > default_rotate_length) {
    rotate_per_alarm = -rotate_per_alarm;
    current_rotate_speed = default_rotate_speed;
    const auto* control = world().find<island_obj_g5_control>().get();
    auto* ship = world().find<island_obj_g5_ship>().get();
    if (control && ship && world().exists<island_obj_g5_port>()) {
      default_rotate_length = ship->rotate_speed * wheel_turn_share;
    }
    current_rotate_length = default_rotate_length;
    if (control && ship && control->target_is_port()) ship->silence_turn();
    rotate = false;
    return;
  }
  current_rotate_length -= rotate_per_alarm;
  spin_step.start(wheel_step_frames);
  angle += (default_rotate_length - std::abs(current_rotate_length)) * rotate_direction;
}

void island_obj_g5_wheel::complain() { sndPlay("island_game/sound/option/gc_drag_start"); }

// The horn.

void island_obj_g5_beep::on_create() {
  set_sprite(loadSprite(path(art, "cabina/cab_beep.json"), "spr_cab_beep"));
  figure.play("idle");
}

void island_obj_g5_beep::on_press() {
  const auto control = world().find<island_obj_g5_control>();
  if (!control || control->is_frst_boat()) return;
  beep = true;
  signal();
}

void island_obj_g5_beep::signal() {
  island_obj_g5_control* control = world().find<island_obj_g5_control>().get();
  const auto boat = world().find<island_obj_g5_boat>();
  if (boat) boat->move_out();
  figure.play("action");
  if (boat && control && control->help.show) control->hide_hlp();
  if (const auto ship = world().find<island_obj_g5_ship>()) ship->sound_horn();
}

void island_obj_g5_beep::on_animation_end() {
  if (figure.animation() == "action") figure.play("idle");
}

void island_obj_g5_beep::on_step() {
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

void island_obj_g5_lever::on_create() {
  set_sprite(loadSprite(path(art, fmt::format("cabina/lever_{}.json", variant)), "spr_cab_lever"));
  figure.play("action_1");
  figure.frame = rest_frame;
  figure.speed = 0;
}

void island_obj_g5_lever::pull(std::string_view animation) {
  figure.play(animation);
  figure.speed = lever_speed;
}

void island_obj_g5_lever::on_animation_end() {
  figure.frame = rest_frame;
  figure.speed = 0;
}

// The arrows.

void island_obj_kabina_strelki::on_create() {
  set_sprite(loadSprite(path(art, "cabina/strelka.json"), "spr_strelki_kabina"));
  figure.play("idle");
  scale = both(arrow_scale);
  check_timer.start(arrow_check);
}

void island_obj_kabina_strelki::check() {
  check_timer.start(arrow_check);
  const auto control = world().find<island_obj_g5_control>();
  if (!control) return;
  if (control->steering_tutorial_due() && control->light_tutor.help_barrier_count == 1) return;
  if (control->target_side == 0) {
    idle = true;
    return;
  }
  idle = false;
  if (!show) {
    show = true;
    check_timer.start(seconds(arrow_first_wait));
    return;
  }
  const std::string_view way = control->target_side < 0 ? "left" : "right";
  if (figure.animation() != way) figure.play(way);
}

void island_obj_kabina_strelki::on_animation_end() {
  if (idle) {
    figure.play("idle");
    tint = colours::white;
    pokaz = 0;
    show = false;
  } else if (figure.animation() != "idle") {
    if (++pokaz == arrow_plays_to_warn) tint = warning_yellow;
  }
}

// The ship.

island_obj_g5_control* island_obj_g5_ship::controller() const { return world().find<island_obj_g5_control>().get(); }

void island_obj_g5_ship::on_create() {
  checked_cabine = cabin_of(short_boat_name(island_get_trans_name(world())));
  cabine = create<island_obj_g5_cabine>(cabin_place, cabin_depth, checked_cabine.variant);
  wheel = create<island_obj_g5_wheel>(wheel_place, control_depth, checked_cabine.variant,
                                      rotate_speed * wheel_turn_share, rotate_direction);
  beep = create<island_obj_g5_beep>(horn_place, control_depth);
  lever = create<island_obj_g5_lever>(cabin_place, control_depth, checked_cabine.variant);
  noise = sndPlay(path(sounds, "gc_cabin_noize"), {.loop = true});
  engine = sndPlay(path(sounds, "gc_engine"), {.loop = true});
  if (checked_cabine.computer_period > 0) first_computer.start(seconds(checked_cabine.computer_period));
  second_computer.start(seconds(second_computer_first));
  restart_radio();
}

void island_obj_g5_ship::silence(Ref<obj_snd>& sound) {
  if (sound) sound->stop();
  sound.destroy();
}

// Turning.

void island_obj_g5_ship::turn(int direction) {
  if (rotate || direction == 0) return;
  rotate_direction = direction;
  rotate = true;
  if (wheel) wheel->turn();
  radio.stop();
  turn_timer.start(seconds(1.0 / 3));
  silence(turning);
  turning = sndPlay(checked_cabine.turn_sound);
  if (turning && rotate_speed < quiet_turn_size) turning->sound.set_pitch(small_turn_pitch);
}

void island_obj_g5_ship::turn_step() {
  if (ship_rotate_speed <= -rotate_speed) {
    ship_rotate_speed = rotate_speed;
    rotate = false;
    restart_radio();
    return;
  }
  ship_rotate_speed -= 1;
  const double dx = (rotate_speed - std::abs(ship_rotate_speed)) * rotate_direction;
  for (island_obj_g5_sea& sea : world().all<island_obj_g5_sea>()) sea.shift(dx);
  if (const auto port = world().find<island_obj_g5_port>()) port->pos.x += dx;
  if (const auto boat = world().find<island_obj_g5_boat>()) boat->pos.x += dx;
  if (const auto barrier = world().find<island_obj_g5_barrier>()) barrier->pos.x += dx;
  turn_timer.start(turn_step_frames);
}

void island_obj_g5_ship::silence_turn() { silence(turning); }

// Going ahead.

void island_obj_g5_ship::move(NavigationTarget& target) {
  const auto boat = world().find<island_obj_g5_boat>();
  const double dy = boat ? 0 : approach_sinking;
  const double dir = boat ? boat->move_direction : 1;
  double speed = line_speed;
  const auto port = world().find<island_obj_g5_port>();
  if (port.get() == &target) {
    speed *= port_speed_up;
    if (island_obj_g5_control* control = controller()) control->remove_pause_button();
  }
  target.scale.x += speed * dir;
  target.scale.y += speed;
  target.pos.y += dy;
  if (target.scale.x < port_growth_until && port) {
    port->scale += both(speed * port_growth_share);
    port->pos.y += dy / 8;
  }
}

void island_obj_g5_ship::target_move_out(NavigationTarget& target) {
  const bool boat = world().exists<island_obj_g5_boat>();
  const double side = target.pos.x > world().room().size.x / 2 ? 1 : -1;
  const double dir = boat ? world().find<island_obj_g5_boat>()->move_direction : 1;
  target.pos.y += target.move_out_speed_y;
  if (target.move_out_speed_y < 1 && !boat) target.move_out_speed_y += sinking_gain;
  target.pos.x += passing_slide * side;
  target.scale.x += line_speed * passing_growth * dir;
  target.scale.y += line_speed * passing_growth;
}

void island_obj_g5_ship::stop() {
  if (!move_is) return;
  if (lever) lever->stop();
  braking.start(1);
  silence(starting);
  silence(noise);
  silence(stopping);
  stopping = sndPlay(path(sounds, "gc_cabin_stoping"));
  move_is = false;
}

void island_obj_g5_ship::slow_down() {
  if (line_speed <= 0) return;
  line_speed = std::max(0.0, line_speed - braking_step);
  if (island_obj_g5_control* control = controller(); control && control->target) move(*control->target);
  if (line_speed > 0) return braking.start(1);
  silence(stopping);
}

void island_obj_g5_ship::start() {
  if (move_is) return;
  braking.stop();
  if (lever) lever->start();
  accelerating.start(seconds(1));
  silence(stopping);
  silence(noise);
  silence(starting);
  starting = sndPlay(path(sounds, "gc_cabin_start"));
  move_is = true;
}

void island_obj_g5_ship::speed_up() {
  if (line_speed < top_speed) {
    line_speed = std::min(top_speed, line_speed + 0.001 / world().room().speed);
    if (island_obj_g5_control* control = controller(); control && control->target) move(*control->target);
  }
  if (line_speed < top_speed) return accelerating.start(1);
  silence(starting);
  start_noise();
}

void island_obj_g5_ship::start_noise() {
  silence(noise);
  noise = sndPlay(path(sounds, "gc_cabin_noize"), {.loop = true});
}

// Rocking, and the cabin's own sounds.

void island_obj_g5_ship::on_step() {
  if (free_move_count == free_rotate_size) free_rotate_direction = -free_rotate_direction;
  if (free_move_count == 2 * free_rotate_size) free_move_count = 0;
  ++free_move_count;
  if (wheel) wheel->angle += wheel_sway * free_rotate_direction;

  if (free_wave_count == 2 * free_wave_size) free_wave_count = 0;
  const int from_middle = free_wave_count - free_wave_size;
  wave(2 * ((from_middle > 0) - (from_middle < 0)));
  ++free_wave_count;
}

void island_obj_g5_ship::wave(double d) {
  const double dy = bob_share * d;
  if (cabine) cabine->pos.y += dy;
  if (beep) beep->pos.y += dy;
  if (lever) lever->pos.y += dy;
  if (wheel) wheel->pos.y += dy;
}

bool island_obj_g5_ship::horn_sounding() const { return horn && horn->sound; }

void island_obj_g5_ship::sound_horn() {
  if (horn_sounding()) return;
  horn = sndPlay(checked_cabine.signal_sound);
}

void island_obj_g5_ship::beep_first_computer() {
  first_computer.start(seconds(checked_cabine.computer_period));
  if (const auto beep_sound = sndPlay(path(sounds, "gc_computer_1"))) beep_sound->sound.set_gain(computer_gain);
}

void island_obj_g5_ship::beep_second_computer() {
  second_computer.start(seconds(background_period));
  if (const auto beep_sound = sndPlay(path(sounds, "gc_computer_2"))) beep_sound->sound.set_gain(computer_gain);
}

void island_obj_g5_ship::restart_radio() {
  if (checked_cabine.radio_period > 0) radio.start(seconds(checked_cabine.radio_period));
}

void island_obj_g5_ship::play_radio() {
  restart_radio();
  if (const auto chatter = sndPlay(path(sounds, "gc_radio"))) chatter->sound.set_gain(radio_gain);
}

}  // namespace wf::navigation
