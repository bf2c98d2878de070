/*
 * Sets up a round of welding around one random crack and offers the steps that carry it on:
 * grinder, paint clouds and departure. First on_create picks the variant, builds the scene and
 * brings the torch; the other methods follow as the work advances. They share damage, which is
 * told when grinding begins and when the work is done, and pos, the middle of the crack, which
 * sets the height at which tools come in.
 */
#include "games/workshop/welding/controller.hpp"

#include <fmt/format.h>

#include "campaigns/railway/router.hpp"
#include "campaigns/railway/scenery.hpp"
#include "campaigns/railway/voices.hpp"
#include "games/workshop/welding/damage_layer.hpp"
#include "games/workshop/welding/dev/editor.hpp"
#include "games/workshop/welding/hints.hpp"
#include "games/workshop/welding/sprayer.hpp"
#include "games/workshop/welding/tools.hpp"
#include "games/workshop/welding/vehicle.hpp"

namespace wf::welding {
namespace {

constexpr int grinder_delay = 30;
constexpr double damage_depth = -1;
constexpr double tool_depth = -5;
constexpr double clouds_depth = -10;
constexpr double tools_come_from = 300;  // right of the view

}  // namespace

Vec2 WeldingController::centre() const {
  Vec2 sum;
  for (const Vec2 point : crack.seam) sum += point;
  // Dividing by 4 makes this the mean only as long as a seam has four points.
  return sum / 4;
}

void WeldingController::on_create() {
  vehicle_key = std::string(railway_vehicle(world()));
  const WeldingTables& tables = world().state<WeldingTables>();
  variant = random().whole(0, variants - 1);
  // One variant indexes both tables, so crack and paint belong together.
  crack = tables.damage(vehicle_key)[static_cast<std::size_t>(variant)];
  paint = tables.paint(vehicle_key)
              .value_or(PaintRow{unpainted, unpainted, unpainted, unpainted, unpainted,
                                 unpainted})[static_cast<std::size_t>(variant)];
  create_obj_spr(world(), "trains_game/puzzle/rm2_1_puzzle_bg.png", "spr_welding_bg", 10);
  if (get_bg_doski_bool(world(), vehicle_key))
    create_obj_spr(world(), "trains_game/puzzle/rm2_2_1_gas_station_bg_2_flooring.png", "spr_puzzle_bg_1", 9, 1,
                   {512, 499});
  // With the key held the editor takes over the room: neither vehicle nor damage nor hints are
  // created.
  if (world().desktop() && world().key_held(Key::shift)) {
    create<TableEditor>();
    return;
  }
  // No bulb offers the colour of a vehicle that has no paint of its own, so it could never be finished.
  if (!tables.paint(vehicle_key))
    return leave_railway_game(world(), fmt::format("welding has no paint for {}", vehicle_key));
  vehicle = create<WeldedVehicle>(WeldedVehicle::place, 0, vehicle_key);
  pos = centre();
  damage = create<DamageLayer>(pos, damage_depth);
  damage->set_up(crack);
  create<Torch>(Vec2{view().right + tools_come_from, pos.y}, tool_depth, this);
  hints = create<HintController>();
  until_opening.start(1);
}

void WeldingController::speak_opening() { voice_start_gm(world(), OpeningLine::crack, vehicle_key); }

void WeldingController::bring_grinder() {
  // The layer turns to grinding at once, while the grinder waits for its timer.
  damage->begin(Phase::grind);
  until_grinder.start(grinder_delay);
}

void WeldingController::bring_grinder_now() {
  create<Grinder>(Vec2{view().right + tools_come_from, pos.y}, tool_depth, this);
}

void WeldingController::bring_paint() { create<PaintClouds>(pos, clouds_depth, paint.colour); }

void WeldingController::drive_off() {
  damage->begin(Phase::done);
  sndPlay(fmt::format("trains_game/sounds/{}", get_snd_engine_car(world(), vehicle_key)));
  // The next game is handed over as a callback, so that the vehicle can drive off first.
  vehicle->drive_off({this, [this] { next_game_trains(world()); }});
}

}  // namespace wf::welding
