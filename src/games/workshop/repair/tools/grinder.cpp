/*
 * Works on rust spots with a disc that turns from its hanging angle to level while the tool is in
 * use. The base class moves it, runs the laps and calls the hooks here. They switch between two
 * sound loops, throw sparks and flakes of rust, and at the end call for the airbrush.
 */
#include "games/workshop/repair/tools/grinder.hpp"

#include "games/workshop/repair/controller.hpp"

namespace wf::workshop {
namespace {

constexpr RepairTool::Build grinder{.skeleton = "game_repair/Grinder.json",
                                    .home = {880, 298},
                                    .tip = {-58, -38},
                                    .reach = 48,
                                    .patch = {104, 104},
                                    .works_on = obj_g5_damage::State::rust,
                                    .tutorial_due = keys::repair_tutorial_grinder};
constexpr double hanging_angle = -45;
// From -45 in steps of 10 it is level after five frames: -35, -25, -15, -5, 0.
constexpr double tilt_step = 10;
constexpr double disc_radius = 40;

}  // namespace

obj_g5_grinder::obj_g5_grinder(Ref<obj_g5_control> shop) : RepairTool(std::move(shop), grinder) {}

void obj_g5_grinder::on_create() {
  angle = hanging_angle;
  RepairTool::on_create();
  w_snd = silent_loop("gc_grinder_work");
  wo_snd = silent_loop("gc_grinder_work_over");
  create<obj_g5_grinderhose>(pos, depth + 1, this);
  sparks = GrinderSparks(loadSprite("game_repair/spark.png"));
}

void obj_g5_grinder::on_step() {
  // It goes on turning into a lap, so that its disc comes to lie on the rust.
  angle = approach(angle, md || guided() || target ? 0 : hanging_angle, tilt_step);
  RepairTool::on_step();
}

void obj_g5_grinder::on_action(Action action) {
  // At most one loop sounds at a time, and at rest neither does.
  w_snd.set_gain(action == Action::held ? 1 : 0);
  wo_snd.set_gain(action == Action::working ? 1 : 0);
}

void obj_g5_grinder::on_work() {
  sparks.throw_from(*spray, random(), tip(), disc_radius);
  spray->particles.burst({.life = {12, 20},
                          .speed = {3, 9},
                          .gravity = {0, 0.9},
                          .size = {0.07, 0.15},
                          .colours = {Colour::hex(0xa8501c)},
                          .alphas = {1, 1, 0}},
                         tip(), 3);  // flakes of rust
}

void obj_g5_grinder::on_left() { shop->bring_airbrush(); }

// Socket and lead turn with the tool: hanging at -45 the handle points along -72, and level along
// -27.
HoseCurve obj_g5_grinderhose::curve() const {
  const double along_handle = target->angle - 27;
  return hanging(target->pos + polar(100, along_handle), polar(62, along_handle));
}

}  // namespace wf::workshop
