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
constexpr double tilt_step = 10;
constexpr double disc_radius = 40;
constexpr int sparks_a_frame = 9;

}  // namespace

obj_g5_grinder::obj_g5_grinder(Ref<obj_g5_control> shop) : RepairTool(std::move(shop), grinder) {}

void obj_g5_grinder::on_create() {
  angle = hanging_angle;
  RepairTool::on_create();
  w_snd = silent_loop("gc_grinder_work");
  wo_snd = silent_loop("gc_grinder_work_over");
  create<obj_g5_grinderhose>(pos, depth + 1, this);
}

void obj_g5_grinder::on_step() {
  // It goes on turning into a lap, so that its disc comes to lie on the rust.
  angle = approach(angle, md || guided() || target ? 0 : hanging_angle, tilt_step);
  RepairTool::on_step();
}

void obj_g5_grinder::on_action(Action action) {
  w_snd.set_gain(action == Action::held ? 1 : 0);
  wo_snd.set_gain(action == Action::working ? 1 : 0);
}

void obj_g5_grinder::on_work() {
  // Sparks leave the rim of the disc as streaks, mostly to the left and downward.
  ParticleType spark{.sprite = loadSprite("game_repair/spark.png"),
                     .life = {7, 13},
                     .speed = {12, 24},
                     .acceleration = -0.8,
                     .gravity = {0, 0.5},
                     .size = {0.5, 1.1},
                     .growth = -0.04,
                     .colours = {colours::white, colours::white, Colour::hex(0xff9040)},
                     .alphas = {1, 1, 1, 0}};
  for (int i = 0; i < sparks_a_frame; ++i) {
    const double heading = random().real(110, 290);
    spark.direction = spark.angle = heading;
    spray->particles.burst(spark, tip() + polar(disc_radius, heading - 45), 1);
  }
  spray->particles.burst({.life = {12, 20},
                          .speed = {3, 9},
                          .gravity = {0, 0.9},
                          .size = {0.07, 0.15},
                          .colours = {Colour::hex(0xa8501c)},
                          .alphas = {1, 1, 0}},
                         tip(), 3);  // flakes of rust
}

void obj_g5_grinder::on_left() { shop->bring_airbrush(); }

HoseCurve obj_g5_grinderhose::curve() const {
  const double along_handle = target->angle - 27;
  return hanging(target->pos + polar(100, along_handle), polar(62, along_handle));
}

}  // namespace wf::workshop
