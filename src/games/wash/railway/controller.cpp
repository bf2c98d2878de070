/*
 * Runs the railway wash from the choice of controller to the drive-off. The picker makes one of
 * two controllers and removes itself; the controller then builds the hall, the vehicle, the dirt
 * and foam layers cut to its pose, and the first two tools. The holder and the tools report back
 * through the phase methods, and current_phase decides which tool the idle hint points at. The
 * sprayer is made only when the rinse begins. Finishing removes the layers and sends the vehicle
 * off, and the end of that drive starts the next game.
 */
#include "games/wash/railway/controller.hpp"

#include "campaigns/railway/router.hpp"
#include "campaigns/railway/scenery.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/switches.hpp"
#include "core/progress/trains_data.hpp"
#include "interface/buttons/button.hpp"
#include "services/analytics/time_spent.hpp"

namespace wf::railway_wash {
namespace {

constexpr Vec2 stage_centre{512, 288};
constexpr double background_depth = 100;
constexpr Vec2 boards_offset{0, 211};
constexpr double vehicle_depth = 10;
constexpr double holder_depth = 9.9;
constexpr int solid = 110;  // of 255: what counts as the vehicle
constexpr double gun_y = 288;
constexpr double brush_y = 278;
constexpr Vec2 sprayer_start{-120, 288};
constexpr double sprayer_depth = -5;
constexpr Vec2 foam_hint_target{412, 288};
constexpr double hint_reach = 180;

}  // namespace

// The vehicle and the hall

VehicleStage WashedVehicle::staging() const {
  return {.vehicle = railway_vehicle(world(), name), .drive_off_animation = "wash_action"};
}

void WashedVehicle::on_create() {
  show_skeleton();
  // Speed 0 and frame 0 hold the vehicle in its first pose, the one pose() measures and the foam
  // layers are cut to.
  figure.speed = 0;
  if (figure.play("wash_action")) figure.frame = 0;
}

Shape WashedVehicle::pose() const { return {Mask::of(figure, solid, placement()), {}}; }

void WashHall::on_create() { set_sprite(loadSprite("trains_game/wash/spr_wash_bg.png", "spr_wash_bg")); }

void WashHall::on_draw(Canvas& canvas) {
  draw_self(canvas);
  if (show_boards)
    canvas.draw(loadSprite("trains_game/wash/spr_wash_floor.png", "spr_wash_bg_doski"), pos + boards_offset);
}

// The controller

void WashPicker::on_create() {
  if (world().state<TrainsData>().first_run_tutor[static_cast<std::size_t>(RailwayGame::wash)]) {
    create<DemonstratedWash>(pos, depth);
  } else {
    create<PlainRailwayWash>(pos, depth);
  }
  // The picker's work ends with the choice, so one controller is made for each picker.
  destroy();
}

double RailwayWash::hint_seconds() const { return afk_time_help; }

void RailwayWash::on_create() {
  // The router has moved the record on past the stage that built the vehicle.
  const TrainsData& record = world().state<TrainsData>();
  // Entered before any stage was built, it washes the building's first vehicle.
  machine_name = get_lvl_transp(world(), record.curr_building, std::max(record.curr_stage - 1, 0));
  const auto hall = create<WashHall>(stage_centre, background_depth);
  hall->show_boards = get_bg_doski_bool(world(), machine_name);

  transport = create<WashedVehicle>(stage_centre, vehicle_depth, machine_name);
  Shape pose = transport->pose();
  // A pose without pixels has no box; an empty one at the centre of the stage keeps the layout
  // below working. The box is read before the pose is moved into the holder.
  const Rect box = pose.box().value_or(Rect::at(stage_centre, {}));
  holder = create<FoamHolder>(transport->pos, holder_depth, this, transport, std::move(pose), box,
                              foam_allowance(world(), machine_name));

  const Rect seen = view();
  // A quarter of the free width puts each tool midway between the vehicle and the edge of the
  // view. With a view of 1024 and a box of 624, each side has 200 free and the margin is 100.
  const double margin = (seen.width() - box.width()) / 4;
  make_tools(seen.right - margin, seen.left + margin);
  stop_voices(world());
  until_opening.start(1);
  rearm_hints();
  time_spent_create(world(), "level_5_washing");
  when_scripted_hand_goes(world(), {this, [this] { rearm_hints(); }});
}

void RailwayWash::make_tools(double gun_x, double brush_x) {
  foam_gun = create<PlainFoamGun>({gun_x, gun_y}, 0, this);
  brush_wash = create<PlainBrush>({brush_x, brush_y}, 0, this);
}

Ref<WaterSprayer> RailwayWash::make_sprayer() { return create<PlainWaterSprayer>(sprayer_start, sprayer_depth, this); }

void RailwayWash::opening_line() { voice_start_gm(world(), OpeningLine::wash, machine_name); }

void RailwayWash::on_key(Key key) {
  if (world().desktop() && key == Key::f5) ghost_bubbles = !ghost_bubbles;
}

// The drag always heads for the middle of the stage: from x 900 it ends at 720, from x 100 at 280.
Vec2 RailwayWash::hint_target(Vec2 from) const {
  return {from.x > stage_centre.x ? from.x - hint_reach : from.x + hint_reach, from.y};
}

void RailwayWash::hint() {
  // Rearmed before the early return, so hints keep coming even when a hand is already on screen or
  // the phase has nothing to show.
  rearm_hints();
  if (world().count<obj_hand_tr>() > 0) return;
  switch (current_phase) {
    case Phase::foam:
      if (foam_gun) helper_dnd(world(), foam_gun->pos, foam_hint_target);
      break;
    case Phase::brush:
      if (brush_wash) helper_dnd(world(), brush_wash->pos, hint_target(brush_wash->pos));
      break;
    case Phase::spray:
      if (sprayer) helper_dnd(world(), sprayer->pos, hint_target(sprayer->pos));
      break;
    case Phase::brush_done: break;
  }
}

void RailwayWash::brush_phase() { current_phase = Phase::brush; }

void RailwayWash::bring_sprayer() {
  // The layers are reset before the sprayer exists, so its first sweep meets full stripes and an
  // empty count.
  for (FoamHolder& layers : world().all<FoamHolder>()) layers.start_rinse();
  sprayer = make_sprayer();
}

void RailwayWash::spray_phase() {
  current_phase = Phase::spray;
  // The new phase gets a full idle time before its first hint.
  rearm_hints();
}

void RailwayWash::set_off() {
  world().destroy_all<TrailingHose>();
  // The layers are stamped at fixed places in the room and would stay behind when the vehicle
  // moves.
  world().destroy_all<FoamHolder>();
  if (transport) {
    // The next game waits for the end of the drive-off, which calls back here.
    transport->drive_off({this, [this] { next_game_trains(world()); }});
    sndPlay(std::string("trains_game/sounds/") + std::string(get_snd_engine_car(world(), machine_name)));
  }
  // Buttons are switched off so that none can be used while the vehicle leaves.
  for (obj_btn& button : world().all<obj_btn>()) button.mt_enable = false;
  world().destroy_all<obj_time_spent>();
}

void RailwayWash::finish() {
  set_off();
  praise();
}

void RailwayWash::praise() { voice_inspiration(world()); }

}  // namespace wf::railway_wash
