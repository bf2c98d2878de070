/*
 * Lowers the lift with the assembled parts on it, then swaps the parts for the real vehicle and
 * drives it off. The state runs one way, from raised through sinking to down, and decides both
 * what a step does and what is drawn.
 */
#include "games/puzzles/town/vehicle.hpp"

#include "games/puzzles/town/layout.hpp"
#include "games/puzzles/town/part.hpp"

namespace wf::puzzles {
namespace {

constexpr Vec2 lift_place{625, 486};
constexpr Rect above_floor{0, 0, 1024, 542};
constexpr double sinking_speed = 2.5;
constexpr double sinking_distance = 33;

}  // namespace

void LiftedVehicle::on_create() {
  pos = get_transport_position(world(), transport);
  spr_lift = loadSprite("game_puzzle/puzzle_lift.png", "spr_lift");
  spr_contour = get_transport_contour(world(), transport);
  show_skeleton();
  scale = both(get_scale_ts(*this, transport));
}

void LiftedVehicle::lower(Callback when_gone) {
  on_gone = std::move(when_gone);
  state = State::sinking;
  motor = snd("gc_platform_down");
}

void LiftedVehicle::on_step() {
  if (state != State::sinking) return;
  sunk += sinking_speed;
  pos.y += sinking_speed;
  // The parts are objects of their own and must be moved by the same amount as the vehicle.
  for (TownPart& part : world().all<TownPart>()) part.pos.y += sinking_speed;
  // Thirteen steps make 32.5, so the fourteenth, at 35, ends the descent.
  if (at_least(sunk, sinking_distance)) come_alive();
}

void LiftedVehicle::come_alive() {
  state = State::down;
  motor.stop();
  world().destroy_all<TownPart>();
  drive_off(on_gone);
}

void LiftedVehicle::on_draw(Canvas& canvas) {
  {
    // The clip hides whatever of the lift has sunk below y 542. Its scope ends before the vehicle
    // is drawn, which is not cut.
    const auto clipped = canvas.clip(above_floor);
    canvas.draw(spr_lift, lift_place + Vec2{0, sunk});
  }
  draw_shadow(canvas);
  // While the lift sinks neither picture is drawn, as the parts themselves form the vehicle.
  if (state == State::raised) canvas.draw(spr_contour, pos);
  if (state == State::down) draw_self(canvas);
}

}  // namespace wf::puzzles
