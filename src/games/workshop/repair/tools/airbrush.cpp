/*
 * Sets the airbrush up for polished spots and matches its cup, mist and hiss to the work. The base
 * class decides when each hook runs: on_action when the action is set, on_work in frames with a
 * target, and on_left once it has flown out.
 */
#include "games/workshop/repair/tools/airbrush.hpp"

#include "games/workshop/repair/controller.hpp"
#include "games/workshop/repair/spots/places.hpp"

namespace wf::workshop {
namespace {

constexpr RepairTool::Build airbrush{.skeleton = "game_repair/Airbrush.json",
                                     .home = {890, 268},
                                     .tip = {-100, 10},
                                     .reach = 32,
                                     .patch = {60, 100},
                                     .works_on = obj_g5_damage::State::polished,
                                     .tutorial_due = keys::repair_tutorial_brush};
constexpr double hiss_fade = 0.2;  // seconds

Colour paint_of(World& world, VehicleType type, const obj_g5_damage& spot) {
  return get_tran_paint(world, type, spot.ind);
}

}  // namespace

obj_g5_brush::obj_g5_brush(Ref<obj_g5_control> shop) : RepairTool(std::move(shop), airbrush) {}

void obj_g5_brush::on_create() {
  RepairTool::on_create();
  // No spot is chosen yet, so the cup shows the paint of the last one made. The call to back()
  // needs at least one polished spot, so the brush must not be created before there is one.
  figure.set_slot_colour("paint", paint_of(world(), shop->tran->transport, *spots_to_do().back()));
  hiss = silent_loop("gc_paint_spray");
  create<obj_g5_brushhose>(pos, depth + 1, this);
}

void obj_g5_brush::on_action(Action action) { hiss.set_gain(action == Action::working ? 1 : 0, hiss_fade); }

void obj_g5_brush::on_work() {
  // The target can differ from the spot shown so far, so the cup is recoloured along with the
  // mist.
  const Colour paint = paint_of(world(), shop->tran->transport, *target);
  figure.set_slot_colour("paint", paint);
  spray->particles.burst({.life = {6, 10},
                          .speed = {6, 11},
                          .acceleration = -0.7,
                          .direction = {145, 215},
                          .size = {0.06, 0.2},
                          .growth = 0.035,
                          .colours = {paint, mix(paint, colours::white, 0.6)},
                          .alphas = {0.9, 0.6, 0}},
                         bone_pos("nozzle"), 12);
}

void obj_g5_brush::on_left() { shop->let_paint_dry(); }

}  // namespace wf::workshop
