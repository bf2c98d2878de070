/*
 * Drives the pump button through its states: it rises, rests as ready, pumps at each press and
 * finally fades and destroys itself. A stroke raises the station's f_max, and the station's own
 * step then moves the needle towards it. When the stroke's animation ends, the pump becomes ready
 * again and the tutorial is brought up to date.
 */
#include "games/fuelling/town/pump.hpp"

#include "games/fuelling/town/controller.hpp"

namespace wf::fuelling {
namespace {

constexpr Vec2 button_offset{0, -100};
constexpr double risen_depth = -50;
constexpr double rising_speed = 0.5;
constexpr int risen_frame = 5;
constexpr double fade_step = 0.15;
constexpr double fuel_per_stroke = 0.25;
constexpr double lesson_learnt = 2 * fuel_per_stroke;  // the hand's stroke, and one of the child's own

}  // namespace

obj_g3_pump::obj_g3_pump(obj_g3_control* game) : game(game) {}

void obj_g3_pump::on_create() {
  set_sprite(loadSprite("g3_fueling/anm_g3_pump.json", "spr_g3_pump"));
  figure.play("action_1");
  figure.speed = 0;
}

Vec2 obj_g3_pump::button() const { return pos + button_offset; }

void obj_g3_pump::rise() {
  state = State::rising;
  depth = risen_depth;
  figure.speed = rising_speed;
  snd("gc_fuel_pump_rise");
}

void obj_g3_pump::rest() {
  state = State::ready;
  figure.play("action_2");
  figure.speed = 0;
}

void obj_g3_pump::on_step() {
  // The rise is ended by frame number, because on_animation_end() ignores every state but pumping.
  if (state == State::rising && at_least(figure.frame, risen_frame)) rest();
  if (state != State::fading) return;
  alpha = approach(alpha, 0, fade_step);
  if (alpha == 0) destroy();
}

void obj_g3_pump::on_press() {
  if (state != State::ready) return;
  game->help_controller->pump_pressed();
  stroke();
}

// Does not check the state itself; only on_press() does.
void obj_g3_pump::stroke() {
  state = State::pumping;
  figure.play("action_2");
  figure.speed = 1;
  snd("gc_fuel_pump_action");
  game->station->f_max = std::min(1.0, game->station->f_max + fuel_per_stroke);
}

void obj_g3_pump::on_animation_end() {
  if (state != State::pumping) return;
  rest();
  const double pumped = game->station->f_max;
  SaveMap& setting = saves().setting;
  // Judged by f_max, not by the lagging needle: 0.25 after the first stroke keeps the tutorial,
  // 0.5 after the second ends it.
  if (at_least(pumped, lesson_learnt) && setting.get(keys::fuel_tutorial)) setting.store(keys::fuel_tutorial, false);
  if (!at_least(pumped, 1)) game->help_controller->pump_at_rest();
}

}  // namespace wf::fuelling
