/*
 * Sets up the three kinds of target and the steps they take by themselves. Barriers and boats each
 * take the front entry of a list held by the controller, so the order of creation decides the
 * pictures. A barrier or the port grows only as the ship moves towards it, while a boat also sails
 * to the middle on its own and rests there until move_out.
 */
#include "games/navigation/targets.hpp"

#include <cmath>

#include "games/navigation/controller.hpp"

namespace wf::navigation {
namespace {

constexpr Vec2 fog_offset{30, -11};
constexpr double fog_depth = -17;
constexpr double fog_alpha = 0.8;
constexpr double fog_rise = 0.1;
constexpr double fog_fading = 0.011;
constexpr double barrier_sinking = 0.1;

constexpr double boat_y = 215;
constexpr double boat_start_scale = 0.1;
constexpr double boat_left_start = -19;
constexpr double boat_right_start = 1054;
constexpr double boat_rest_reach = 15;
constexpr double boat_braking_reach = 250;
constexpr double boat_resting_animation = 0.3;
constexpr double boat_hearing_reach = 710;

constexpr double port_start_scale = 0.2;

std::string barrier_type(std::string_view name) {
  if (name.starts_with("barrier_gora_")) return "1";
  if (name.starts_with("barrier_corall_")) return "3";
  return "5";
}

}  // namespace

Sprite port_picture(const GameObject& object) {
  return object.loadSprite("island_game/boats/background/port.json", "spr_port");
}

Voyage* NavigationTarget::controller() const { return world().find<Voyage>().get(); }

// Barriers.

void Barrier::on_create() {
  Voyage* control = controller();
  // With no name left the barrier destroys itself before its fog exists, so on_step has to allow
  // for a missing fog.
  if (!control || control->barrier_names.empty()) return destroy();
  control->hands_shown = 0;
  name = control->barrier_names.front();
  type = barrier_type(name);
  // operator[] adds an empty Sprite for a name the map lacks, so a missing picture raises no error
  // here.
  set_sprite(control->barriers_sprites_map[name]);
  scale = {0, 0};
  barrier_fog = create<StillPicture>(pos + fog_offset, fog_depth);
  barrier_fog->scale = {0, 0};
  barrier_fog->f_static_sprite_set(control->barriers_sprites_map[name + "_fog"], colours::white);
  reset_fog();
  control->barrier_names.erase(control->barrier_names.begin());
  move_out_speed_y = barrier_sinking;
}

void Barrier::reset_fog() {
  barrier_fog->alpha = fog_alpha;
  barrier_fog->y_correction = fog_rise;
}

void Barrier::on_step() {
  if (!barrier_fog) return;
  TintedPicture& fog = *barrier_fog;
  fog.pos = {pos.x, pos.y - fog.y_correction};
  fog.y_correction += fog_rise;
  fog.scale = scale * 2;
  // At 0.011 a step the fog is gone after 73 steps; max keeps alpha from falling below 0.
  fog.alpha = std::max(0.0, fog.alpha - fog_fading);
}

// Boats.

double CrossingBoat::entering_speed() const { return 2 + std::abs(screen().view_x) / 150; }

void CrossingBoat::come_in_again() {
  pos = {start_x, boat_y};
  scale = {boat_start_scale * move_direction, boat_start_scale};
  line_speed = entering_speed();
  v_move_out = false;
}

void CrossingBoat::on_create() {
  Voyage* control = controller();
  if (control) control->hands_shown = 0;
  const double view_x = screen().view_x;
  const double centre = world().room().size.x / 2;
  // With view_x at -100 the two starts move out to -119 and 1154.
  start_x = random().chance(0.5) ? boat_left_start + view_x : boat_right_start - view_x;
  if (control && !control->ships_sprites_list.empty()) {
    set_sprite(control->ships_sprites_list.front());
    control->ships_sprites_list.erase(control->ships_sprites_list.begin());
  }
  move_direction = start_x > centre ? -1 : 1;
  come_in_again();
  figure.play("parad_swim");
  type = "7";
  move_out_speed_y = 0;
}

void CrossingBoat::on_step() {
  const double view_x = std::abs(screen().view_x);
  const double from_middle = std::abs(world().room().size.x / 2 - pos.x);
  // Without the v_move_out test a boat sent on by the horn would be halted in the middle again.
  if (!v_move_out && from_middle < boat_rest_reach) {
    line_speed = 0;
    figure.speed = boat_resting_animation;
    return;
  }
  // With view_x 0 the boat begins braking at 2 px a step and has about 0.5 left on reaching the 15
  // px around the middle. Much stronger braking would halt it short of there and then drive it
  // backwards.
  if (!v_move_out && from_middle < boat_braking_reach) {
    line_speed -= 0.008 + view_x / 16000;
    figure.speed -= 0.003 + view_x / 40000;
  }
  pos.x += line_speed * move_direction;
}

void CrossingBoat::move_out() {
  // From 710 px away or further the boat does not react and keeps coming in.
  if (std::abs(world().room().size.x / 2 - pos.x) >= boat_hearing_reach) return;
  line_speed = leaving_speed;
  v_move_out = true;
  figure.speed = 1;
}

// The port.

void Port::on_create() {
  set_sprite(port_picture(*this));
  scale = {port_start_scale, port_start_scale};
  figure.play("animation");
  type = "8";
}

}  // namespace wf::navigation
