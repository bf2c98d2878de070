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

VehicleStage obj_wash_trans::staging() const {
  return {.vehicle = railway_vehicle(world(), name), .drive_off_animation = "wash_action"};
}

void obj_wash_trans::on_create() {
  show_skeleton();
  figure.speed = 0;
  if (figure.play("wash_action")) figure.frame = 0;
}

Shape obj_wash_trans::pose() const { return {Mask::of(figure, solid, placement()), {}}; }

void obj_wash_bg::on_create() { set_sprite(loadSprite("trains_game/wash/spr_wash_bg.png", "spr_wash_bg")); }

void obj_wash_bg::on_draw(Canvas& canvas) {
  draw_self(canvas);
  if (draw_doski)
    canvas.draw(loadSprite("trains_game/wash/spr_wash_floor.png", "spr_wash_bg_doski"), pos + boards_offset);
}

// The controller

void obj_wash_controler_generator::on_create() {
  if (world().state<TrainsData>().first_run_tutor[static_cast<std::size_t>(RailwayGame::wash)]) {
    create<obj_wash_controll_trains_lt>(pos, depth);
  } else {
    create<obj_wash_controll_trains>(pos, depth);
  }
  destroy();
}

double obj_wash_controll_trains::hint_seconds() const { return afk_time_help; }

void obj_wash_controll_trains::on_create() {
  // The router has moved the record on past the stage that built the vehicle.
  const TrainsData& record = world().state<TrainsData>();
  // Entered before any stage was built, it washes the building's first vehicle.
  machine_name = get_lvl_transp(world(), record.curr_building, std::max(record.curr_stage - 1, 0));
  const auto hall = create<obj_wash_bg>(stage_centre, background_depth);
  hall->draw_doski = get_bg_doski_bool(world(), machine_name);

  transport = create<obj_wash_trans>(stage_centre, vehicle_depth, machine_name);
  Shape pose = transport->pose();
  const Rect box = pose.box().value_or(Rect::at(stage_centre, {}));
  holder = create<obj_g2_bubleholder>(transport->pos, holder_depth, this, transport, std::move(pose), box,
                                      get_pena_fill_procent(world(), machine_name));

  const Rect seen = view();
  const double margin = (seen.width() - box.width()) / 4;
  make_tools(seen.right - margin, seen.left + margin);
  stop_voices(world());
  until_opening.start(1);
  rearm_hints();
  time_spent_create(world(), "level_5_washing");
  when_scripted_hand_goes(world(), {this, [this] { rearm_hints(); }});
}

void obj_wash_controll_trains::make_tools(double gun_x, double brush_x) {
  pistolet = create<obj_g2_foamgun>({gun_x, gun_y}, 0, this);
  brush_wash = create<obj_g2_brush>({brush_x, brush_y}, 0, this);
}

Ref<obj_g2_water_figater> obj_wash_controll_trains::make_sprayer() {
  return create<obj_g2_water_figater>(sprayer_start, sprayer_depth, this);
}

void obj_wash_controll_trains::opening_line() { voice_start_gm(world(), OpeningLine::wash, machine_name); }

void obj_wash_controll_trains::on_key(Key key) {
  if (world().desktop() && key == Key::f5) fantom_pena = !fantom_pena;
}

Vec2 obj_wash_controll_trains::hint_target(Vec2 from) const {
  return {from.x > stage_centre.x ? from.x - hint_reach : from.x + hint_reach, from.y};
}

void obj_wash_controll_trains::hint() {
  rearm_hints();
  if (world().count<obj_hand_tr>() > 0) return;
  switch (gameplay_etap) {
    case Phase::foam:
      if (pistolet) helper_dnd(world(), pistolet->pos, foam_hint_target);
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

void obj_wash_controll_trains::brush_phase() { gameplay_etap = Phase::brush; }

void obj_wash_controll_trains::bring_sprayer() {
  for (obj_g2_bubleholder& layers : world().all<obj_g2_bubleholder>()) layers.start_rinse();
  sprayer = make_sprayer();
}

void obj_wash_controll_trains::spray_phase() {
  gameplay_etap = Phase::spray;
  rearm_hints();
}

void obj_wash_controll_trains::set_off() {
  world().destroy_all<obj_g2_hosew>();
  world().destroy_all<obj_g2_bubleholder>();
  if (transport) {
    transport->drive_off({this, [this] { next_game_trains(world()); }});
    sndPlay(std::string("trains_game/sounds/") + std::string(get_snd_engine_car(world(), machine_name)));
  }
  for (obj_btn& button : world().all<obj_btn>()) button.mt_enable = false;
  world().destroy_all<obj_time_spent>();
}

void obj_wash_controll_trains::finish() {
  set_off();
  praise();
}

void obj_wash_controll_trains::praise() { voice_inspiration(world()); }

}  // namespace wf::railway_wash
