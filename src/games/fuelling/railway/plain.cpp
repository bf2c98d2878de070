/*
 * Runs the plain fuelling scene, from choosing whether it is guided to sending the vehicle off.
 * `FuellingPicker` settles that choice, creates `PlainFuelling` and removes itself. The controller
 * first lets the nozzle be dragged, and docking turns `pistol_enable` off and `pump_enable` on.
 * Every accepted tap then steps the pump and the gauge together while the hose flows. Their
 * animation ends come back through `pump_step_done()`, and the last step calls `finish()`. The
 * vehicle's driving animation, once over, opens the next game.
 */
#include "games/fuelling/railway/plain.hpp"

#include <algorithm>

#include "campaigns/railway/router.hpp"
#include "campaigns/railway/scenery.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/hints/timed_hands.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/switches.hpp"
#include "core/progress/trains_data.hpp"
#include "games/fuelling/railway/tanks.hpp"

namespace wf::fuelling {
namespace {

constexpr Vec2 scene_centre{512, 288};
constexpr Vec2 nozzle_home{757, 149};
constexpr Vec2 tank_from_table{-9, 28};
constexpr Vec2 docked_from_tank{82, -98};
constexpr Vec2 hose_from_nozzle{79, -72};
constexpr Vec2 hint_from_nozzle{50, -30};
constexpr Vec2 hint_to_tank{18, -28};

// The greatest depth lies farthest back, so the vehicle stands behind the nozzle and the gauge,
// and the pump is in front of them all.
constexpr double background_depth = 150;
constexpr double vehicle_depth = 100;
constexpr double gauge_depth = 90;
constexpr double nozzle_home_depth = 95;
constexpr double pump_depth = -20;

constexpr DockingTool::Rules nozzle_rules{.docking_distance = 200,
                                          .docking_speed = 10,
                                          .return_speed = 30,
                                          .hanging_up_speed = 30,
                                          .lifted_by = nozzle_home_depth,
                                          .banner = BannerCorner::top_left};

constexpr double lt_time_help = 6;
constexpr double docking_voice_delay = 0.6;
constexpr double hand_fade_step = 0.2;

}  // namespace

FuelNozzle::FuelNozzle(PlainFuelling* game) : DockingTool(nozzle_rules), game(game) {}

void FuelNozzle::on_create() {
  body = loadSprite("trains_game/game_fueling/spr_gun_0.png", "spr_gfuel_pistol_tr");
  end = loadSprite("trains_game/game_fueling/spr_gun_1.png", "spr_gfuel_gun_konec_tr");
  hand_for_point = loadSprite("trains_game/ui/misc/spr_hand_point.png", "hand_for_point");
  set_sprite(body);
  DockingTool::on_create();
}

Vec2 FuelNozzle::docked_place() const { return game->tank_point + docked_from_tank; }

std::optional<Vec2> FuelNozzle::wanted_at() const { return game->tank_point; }

void FuelNozzle::on_step() {
  DockingTool::on_step();
  if (!md) return;
  const Rect seen = view();
  const double right_reach = sprite().width() - sprite().origin().x;
  // The right limit depends on the sprite: with a width of 200 and an origin at 60 the nozzle may
  // reach x 710 + 140 = 850.
  pos.x = std::clamp(pos.x, seen.left + 10 + sprite().origin().x, 710 + right_reach);
  pos.y = std::clamp(pos.y, seen.top + sprite().origin().y, seen.bottom - sprite().origin().y - 90);
  anim_val += anim_step;
  // The value swings between -1 and 1 and turns at either end, which makes the pointing hand over
  // the tank bob. The hand itself fades in by 0.2 a step, so in about five steps.
  if (anim_val >= 1 || anim_val <= -1) anim_step = -anim_step;
  hand_p_alpha = std::min(1.0, hand_p_alpha + hand_fade_step);
}

void FuelNozzle::on_lifted() {
  // Every lift starts the swing at its lower end and going up; a negative step left from the last
  // drag would carry it past -1.
  anim_val = -1;
  anim_step = std::abs(anim_step);
}

void FuelNozzle::on_taken() { game->nozzle_taken(); }

void FuelNozzle::on_chosen() {
  busy = true;
  hand_p_alpha = 0;
  // Told as soon as the nozzle is chosen, while it may still be moving in; `docking_voice_delay`
  // holds back what follows.
  game->nozzle_docked();
}

void FuelNozzle::on_all_home() { game->nozzle_missed(); }

void FuelNozzle::on_missed() {
  if (switches().gc_drag_fail_on) DockingTool::on_missed();
}

void FuelNozzle::on_draw(Canvas& canvas) {
  // On a vehicle whose opening lies high, the part of the docked nozzle below it is hidden; Space shows that look
  // at any time, for laying out a tank.
  const bool trying = world().key_held(Key::space);
  if ((gun_inside() && game->nozzle_cut) || trying) {
    // Hides whatever lies more than 65 px below the nozzle's position.
    const auto cut = canvas.clip({-50, -30, 1074, pos.y + 65});
    draw_self(canvas);
  } else {
    if (!gun_inside()) canvas.draw(end, pos, look());
    draw_self(canvas);
  }
  if (md && hand_p_alpha > 0) {
    // The hand hangs 110 px above its base point at -1 and 120 px at 1.
    const Vec2 over_tank = game->tank_point + Vec2{31, -110 - 5 * (anim_val + 1)};
    canvas.draw(hand_for_point, over_tank, {.alpha = hand_p_alpha});
  }
}

FuelHose::FuelHose(Ref<Instance> nozzle, Vec2 attachment)
    : ToolHose(std::move(nozzle), "spr_g3_hose", 20, Hose::Form::flowing), attachment(attachment) {}

HoseCurve FuelHose::curve() const {
  constexpr Vec2 anchor{900, -320};
  const Vec2 start = target->pos + attachment;
  const Vec2 second = start + Vec2{40, -40};
  // With the nozzle at home the hose starts at (836, 77), passes (876, 37) and (988, 77), and ends
  // at the fixed anchor (900, -320).
  return {start, second, {(second.x + anchor.x) / 2 + 100, second.y + 40}, anchor};
}

// The pattern moves while fuel flows and goes back to its start when it stops.
void FuelHose::on_step() { shift = flowing ? shift + Hose::flow_per_frame : 0; }

FuelPump::FuelPump(PlainFuelling* game, std::string_view file, std::string_view name)
    : game(game), file(file), name(name) {}

void FuelPump::on_create() {
  set_sprite(loadSprite(file, name));
  figure.set_skin(get_bg_doski_bool(world(), game->machine_name) ? "2" : "1");
  figure.play("idle_0");
}

bool FuelPump::pump_step(int n) {
  // A step is refused while another one plays, so the figure is not restarted halfway.
  if (!resting()) return false;
  figure.play("action_" + std::to_string(n));
  figure.speed = 1;
  return true;
}

void FuelPump::on_press() { game->pump_tapped(); }

void FuelPump::on_animation_end() {
  const std::string_view playing = figure.animation();
  if (!playing.starts_with("action_")) return;
  // Reads the step from the last character, action_3 giving 3, so step numbers must stay single
  // digits.
  const int n = playing.back() - '0';
  figure.play("idle_" + std::to_string(n));
  game->pump_step_done(n);
}

void FuelledVehicle::on_create() {
  set_sprite(loadSprite("trains_game/transport/animations/" + vehicle + "_garage.json", "anim_transport"));
  // Vehicles without an animation for the station use their general one, here as a still pose and
  // later for driving off.
  if (!figure.play("gasstation_action")) figure.play("action");
  figure.speed = 0;
}

void FuelledVehicle::drive_off() {
  depth = 0;
  // Set so that `on_animation_end()` acts on this drive and ignores other animation ends.
  leaving = true;
  if (!figure.play("gasstation_action")) figure.play("action");
  figure.frame = 0;
  figure.speed = 1;
}

void FuelledVehicle::on_animation_end() {
  if (!leaving) return;
  leaving = false;
  figure.hold_last_frame();
  figure.speed = 0;
  next_game_trains(world());
}

void PlainFuelling::on_create() {
  // The name and tank point come before the parts, because the pump and gauge choose their skin by
  // the name and the nozzle finds its goal by the point.
  machine_name = get_lvl_transp(world());
  tank_point = get_bak_position(world(), machine_name) + tank_from_table;
  nozzle_cut = get_obrezanie_pistolet(world(), machine_name);

  create_obj_spr(world(), "trains_game/game_fueling/rm2_2_1_gas_station_bg_0.png", "spr_gfuel_bg", background_depth);
  create_obj_spr(world(), "trains_game/game_fueling/rm2_2_1_gas_station_bg_1_front.png", "spr_gfuel_bg_front",
                 background_depth - 0.2, 1, scene_centre + Vec2{0, 88});
  if (get_bg_doski_bool(world(), machine_name)) {
    create_obj_spr(world(), "trains_game/game_fueling/rm2_2_1_gas_station_bg_2_flooring.png", "spr_gfuel_bg_1",
                   background_depth - 0.3, 1, scene_centre + Vec2{0, 220});
  }
  gauge = create<FuelPump>(scene_centre, gauge_depth, this,
                           "trains_game/game_fueling/animations/gas_station_indicator.json", "anim_gfuel_datchik");
  pump = create<FuelPump>(scene_centre, pump_depth, this, "trains_game/game_fueling/animations/gas_station_pump.json",
                          "anim_gfuel_pump");
  transport = create<FuelledVehicle>(scene_centre, vehicle_depth, machine_name);
  fuel_nozzle = create<FuelNozzle>(nozzle_home, nozzle_home_depth, this);
  // On a guided visit the nozzle stays locked until `guide_nozzle()` shows what to do with it.
  fuel_nozzle->mt_enable = !light_tutor;
  hose = create<FuelHose>(nozzle_home + hose_from_nozzle, nozzle_home_depth + 0.1, fuel_nozzle, hose_from_nozzle);

  stop_voices(world());
  start_voice_timer.start(1);
  hint.start(seconds(helper_time_restart));
  if (light_tutor) helper_time_restart = lt_time_help;
}

void PlainFuelling::start_voice() {
  if (!light_tutor) {
    voice_start_gm(world(), OpeningLine::fuel);
    return;
  }
  voice_start_gm(world(), OpeningLine::fuel_first, {}, {this, &PlainFuelling::guide_nozzle});
}

void PlainFuelling::guide_nozzle() {
  // Reached from the opening voice and from later hints, so it must do nothing once the nozzle is
  // docked or under way.
  if (!pistol_enable || fuel_nozzle->md || fuel_nozzle->following()) return;
  voice_over = true;
  voicePlay("help/ph_light_tutor_auto_1_refueling");
  fuel_nozzle->mt_enable = true;
  // The old hand goes first, so that repeated guidance does not leave two on the screen.
  guiding_hand.destroy();
  guiding_hand = hand_builder(world(), fuel_nozzle->pos,
                              DragHint{.drag_instance = fuel_nozzle,
                                       .target = fuel_nozzle->docked_place(),
                                       .on_down = {fuel_nozzle.get(), &Guided::guide_begin},
                                       .on_up = {fuel_nozzle.get(), &Guided::guide_end}});
}

void PlainFuelling::nozzle_taken() {
  hint.stop();
  helper_destroy(world());
  guiding_hand.destroy();
}

void PlainFuelling::nozzle_docked() {
  // From here on `show_hint()` points at the pump instead of the nozzle.
  pistol_enable = false;
  pump_enable = true;
  guiding_hand.destroy();
  if (light_tutor) helper_destroy(world());
  docking_voice.start(seconds(docking_voice_delay));
  rearm_hint();
}

void PlainFuelling::after_docking() {
  stop_voices(world());
  if (!light_tutor) {
    voicePlay(one_take(world(), "games/ph_lets_fuel_pump_", 2));
    return;
  }
  voicePlay("help/ph_light_tutor_auto_2_refueling");
  helper_destroy(world());
  // On a guided visit the game makes the first press itself. The hand is shown afterwards, because
  // `pump_tapped()` clears the helpers.
  pump_tapped();
  helper_click_ms(world(), pump_point);
  rearm_hint();
}

void PlainFuelling::pump_tapped() {
  if (!pump_enable || finish_game) return;
  helper_destroy(world());
  rearm_hint();
  pump_enable = false;
  // The gauge may finish its step before the pump and switch tapping on early. Such a tap is
  // dropped here, and the pump's own report switches it on again.
  if (!pump->resting()) return;
  // Raised before use, so the first tap plays action_1 on both figures.
  ++curr_action_pump;
  pump->pump_step(curr_action_pump);
  gauge->pump_step(curr_action_pump);
  snd("gc_fuel_pump_action");
  hose->flowing = true;
}

void PlainFuelling::pump_step_done(int n) {
  // The pump and the gauge both report here, so a step usually ends twice; `finish()` guards
  // itself against the second call.
  hose->flowing = false;
  pump_enable = true;
  if (n == last_pump_step) finish();
}

void PlainFuelling::show_hint() {
  if (finish_game) return;
  // Started again before the hint is chosen, so the reminders go on even when this one shows
  // nothing.
  rearm_hint();
  if (pistol_enable) {
    if (fuel_nozzle->md) return;
    if (light_tutor) return guide_nozzle();
    helper_dnd(world(), fuel_nozzle->pos + hint_from_nozzle, tank_point + hint_to_tank);
    return;
  }
  helper_click(world(), pump_point);
  if (light_tutor) {
    voicePlay(random().chance(0.5) ? one_take(world(), "games/ph_lets_fuel_pump_", 2)
                                   : one_take(world(), "help/ph_continue_", 4));
  }
}

void PlainFuelling::finish() {
  if (finish_game) return;
  // Set first, as taps, hints and a second call all stop on it.
  finish_game = true;
  pump_enable = false;
  fuel_nozzle->mt_enable = false;
  fuel_nozzle->go_home();
  transport->drive_off();
  sndPlay("trains_game/sounds/" + std::string(get_snd_engine_car(world())));
  voice_inspiration(world(), true);
  hint.stop();
  helper_destroy(world());
  // The first run counts as done when the fuelling is completed, so a guided visit left early does
  // not use it up.
  if (light_tutor) world().state<TrainsData>().end_first_run(RailwayGame::fuelling);
}

void FuellingPicker::on_create() {
  TrainsData& record = world().state<TrainsData>();
  bool light_tutor = false;
  if (record.first_run(RailwayGame::fuelling)) {
    light_tutor = lt_access(world());
    // Where guidance is not available, the first run is spent at once and the plain game follows.
    if (!light_tutor) record.end_first_run(RailwayGame::fuelling);
  }
  create<PlainFuelling>(pos, 110, light_tutor);
  destroy();
}

}  // namespace wf::fuelling
