/*
 * Drives the truck in from the left until it parks, then leaves it in place while its animation
 * and engine sound follow the journey.
 */
#include "games/city_games/delivery/truck.hpp"

#include "core/vehicles/catalogue.hpp"
#include "games/city_games/delivery/shop.hpp"

namespace wf::city_games {
namespace {

constexpr double truck_scale = 0.6;
constexpr double parking_x = 200;
constexpr double aim_beyond = 100;  // so that it gets there briskly instead of creeping up
constexpr double easing = 0.1;

}  // namespace

void obj_race_transport::on_create() {
  set_sprite(get_transport_animation(world(), vehicles::flatbed_truck));
  figure.set_skin("cargo_food");
  scale = both(truck_scale);
  drive();
}

void obj_race_transport::drive() {
  figure.play("idle_1");
  set_engine(Engine::driving);
}

void obj_race_transport::stand() {
  figure.play("idle_0");
  set_engine(Engine::idling);
}

void obj_race_transport::switch_off() { set_engine(Engine::off); }

void obj_race_transport::set_engine(Engine state) {
  // Only a change of state stops the sound; `on_step` then starts the one for the new state, or
  // none when off.
  if (std::exchange(engine, state) != state) noise.stop();
}

void obj_race_transport::on_step() {
  if (start_move) drive_in();
  if (!noise && engine != Engine::off) noise = snd(engine_sound());
}

void obj_race_transport::drive_in() {
  // From x -200 the truck goes to -150, then -105, and passes 200 on the 16th step. Aimed at 200
  // itself, it would take about 64.
  pos.x = lerp(pos.x, parking_x + aim_beyond, easing);
  if (std::round(pos.x) < parking_x) return;
  start_move = false;
  stand();
  on_driven_in();
}

std::string_view obj_race_transport::engine_sound() const {
  if (engine == Engine::driving) return "tmg_g9_flatbed_truck_move";
  return world().exists<obj_race_shop>() ? "tmg_g9_flatbed_truck_finish" : "tmg_g9_flatbed_truck_engine";
}

}  // namespace wf::city_games
