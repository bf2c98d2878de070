/*
 * Runs the coloured fuelling scene as a chain of events passed through `ColourFuelling`. It builds
 * the station, the vehicle's arrival enables the nozzles, and the docked nozzle starts the pump.
 * Every accepted press moves the gauge one step, and the end of the gauge's fifth step sends the
 * vehicle off, whose last animation leads to the next game. The parts report to the controller
 * when an animation or a drag ends, and the controller's timers add hints or, on a guided visit, a
 * demonstration of both actions. `busy` marks the chosen nozzle throughout.
 */
#include "games/fuelling/railway/colour.hpp"

#include <algorithm>

#include "campaigns/railway/voices.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/switches.hpp"
#include "core/progress/trains_data.hpp"
#include "games/fuelling/railway/tanks.hpp"

namespace wf::fuelling {
namespace {

constexpr Vec2 scene_centre{512, 288};
/// The cap that glows in the fuel's colour. It hangs on the vehicle's own filler cap, the tank of the plain station.
constexpr std::string_view cap_bone = "gastank_cap";
constexpr Vec2 vehicle_place{512, 308.16};
constexpr Vec2 vehicle_scale{0.85, 0.9};
constexpr double nozzle_from_hook = 145;
constexpr double nozzle_angle = -15;
constexpr Vec2 hose_attachment{179, -22};
constexpr double hose_end_x = 1200;
constexpr Vec2 hand_from_nozzle{130, -10};
constexpr double clearance = 14;  // between the vehicle and the gauge, the nozzles and the pump

// A lower depth is drawn nearer; the background lies at 0, behind all of these. The pump waits at
// -50 behind the nozzles and comes to -63, in front of nozzles and hooks, when pumping starts. The
// vehicle leaves at -65, in front of both.
constexpr double floor_depth = -6;
constexpr double gauge_depth = -5;
constexpr double vehicle_depth = -20;
constexpr double leaving_depth = -65;
constexpr double hooks_depth = -61;
constexpr double nozzle_depth = -60;
constexpr double pump_depth = -50;
constexpr double pumping_depth = -63;

constexpr DockingTool::Rules nozzle_rules{.docking_distance = 50,
                                          .docking_speed = 25,
                                          .return_speed = 25,
                                          .hanging_up_speed = 25,
                                          .lifted_by = 40,
                                          .banner = BannerCorner::top_left};

/// The colour hose hangs further out than the plain one, from the right.
class obj_color_hose final : public ToolHose {
 public:
  explicit obj_color_hose(Ref<Instance> nozzle) : ToolHose(std::move(nozzle), "spr_g3_hose", 20) {}

  HoseCurve curve() const override {
    // Worked out from the nozzle's place, so the hose follows it. For the top nozzle on its hook
    // at (718, 177) the points are (897, 155), (937, 115), (1068.5, 155) and (1200, 95).
    const Vec2 start = target->pos + hose_attachment;
    const Vec2 second = start + Vec2{40, -40};
    return {start, second, {(second.x + hose_end_x) / 2, second.y + 40}, {hose_end_x, start.y - 60}};
  }
};

/// Moves the vehicle left, and where that is not enough draws it smaller with its wheels where they were, so that it
/// stands on the floor between the gauge and the station without touching either. Gives how it was moved: the
/// change of scale about its old place, then the shift.
std::pair<double, Vec2> stand_between(GameObject& vehicle, double left, double right) {
  const Rect drawn = vehicle.box();
  // Capped at 1, so a vehicle that fits is not enlarged. With the vehicle at x 512, drawn from 200
  // to 900, and limits of 250 and 810, the factor is 560 / 700 = 0.8. The smaller box runs from
  // 262.4 to 822.4, and the shift of -12.4 brings it to 250 and 810.
  const double shrink = std::min(1.0, (right - left) / drawn.width());
  const Vec2 old_pos = vehicle.pos;
  vehicle.scale = vehicle.scale * shrink;
  // Scaled about its place, the vehicle's foot rises; it is set down again, and slid clear of the station.
  const Rect smaller{old_pos.x + (drawn.left - old_pos.x) * shrink, old_pos.y + (drawn.top - old_pos.y) * shrink,
                     old_pos.x + (drawn.right - old_pos.x) * shrink, old_pos.y + (drawn.bottom - old_pos.y) * shrink};
  const Vec2 shift{std::min(0.0, right - smaller.right), drawn.bottom - smaller.bottom};
  vehicle.pos = old_pos + shift;
  // The caller needs both values to move the tank point from the table along with the vehicle.
  return {shrink, shift};
}

}  // namespace

ColourNozzle::ColourNozzle(ColourFuelling* game, Colour my_color)
    : DockingTool(nozzle_rules), my_color(my_color), game(game) {}

void ColourNozzle::on_create() {
  set_sprite(loadSprite("trains_game/train_fuelling/color/rm2_2_1_gas_station_colour_pistol.json", "fuel_pistol"));
  figure.set_slot_colour("white_01", shown_colour(my_color));
  angle = nozzle_angle;
  // Locked until `vehicle_arrived()` or `demonstrate()` unlocks it.
  mt_enable = false;
  DockingTool::on_create();
  create<obj_color_hose>(pos, depth + 0.1, this);
}

std::optional<Vec2> ColourNozzle::wanted_at() const {
  // A wrong colour names no wanted place, which is why `on_let_go()` measures its distance from
  // `end_pos` itself.
  return my_color == game->true_color ? std::optional(end_pos) : std::nullopt;
}

void ColourNozzle::on_step() {
  // The base step comes first, so that the limits below have the last word on the position.
  DockingTool::on_step();
  if (!md) return;
  const Rect seen = view();
  const double h = sprite().height() * scale.y;
  pos.x = std::clamp(pos.x, seen.left, start_pos().x + 25);
  // Keeps the nozzle below the upper edge and above the lower one. In a view from 0 to 576 with a
  // drawn height of 100, y stays between 95 + 70 = 165 and 576 - 50 - 110 = 416. `std::clamp`
  // requires the lower limit not to exceed the upper.
  pos.y = std::clamp(pos.y, std::max(95.0, std::min(2000.0, seen.top + h / 2)) + 70, seen.bottom - h / 2 - 110);
}

void ColourNozzle::on_taken() {
  // Nothing here clears this again: one touch by the child is enough to make `demonstrate()` give
  // up.
  clicked_by_player = true;
  game->nozzle_taken(*this);
}

void ColourNozzle::on_let_go() {
  // Uses the same 50 px as the docking rules, so a wrong nozzle is refused where the right one
  // would dock. Farther away it is not a mistake, and no word is said.
  if (my_color != game->true_color && distance(pos, end_pos) < nozzle_rules.docking_distance) game->wrong_colour();
}

void ColourNozzle::on_release() {
  DockingTool::on_release();
  // Cleared after the base has dealt with the release, so that an `on_missed()` called during it
  // still sees the flag and keeps quiet.
  held_into_pause = false;
}

void ColourNozzle::on_missed() {
  if (switches().gc_drag_fail_on && !held_into_pause) {
    sndPlay("trains_game/sounds/gc_drag_fail", {.exclusive = true});
  }
}

void ColourNozzle::on_chosen() {
  // Locks this nozzle as well as the others, so that none can be picked up while it moves into the
  // tank. `busy` then tells the controller which one was chosen.
  for (ColourNozzle& nozzle : world().all<ColourNozzle>()) nozzle.mt_enable = false;
  busy = true;
}

void ColourNozzle::on_docked() {
  // Ends the movement exactly on its goal, 2 px left of the tank point, before the controller
  // starts the pump.
  pos = docked_place();
  game->nozzle_docked();
}

void ColourNozzle::on_all_home() { game->nozzle_placed(); }

void ColourPump::on_create() {
  set_sprite(loadSprite("trains_game/train_fuelling/color/color_gas_station_pump.json", "color_pump"));
  figure.play("action_enter");
  // Held still and invisible until `until_shown` fires a second later. On a guided visit the pump
  // also refuses touches until `demonstrate_pump()` has made the first press.
  figure.speed = 0;
  visible = false;
  mt_enable = !game->guided;
  until_shown.start(seconds(1));
}

Rect ColourPump::resting_box() const {
  // Poses a copy, so the pump's own entrance is not disturbed. The controller asks for this box
  // while the pump is still down, to keep the vehicle clear of the place it will take.
  Figure risen = figure;
  risen.play("action_start_idle");
  return risen.box(placement()).value_or(box());
}

void ColourPump::start() {
  depth = pumping_depth;
  figure.play("action_start_idle");
  figure.speed = 1;
}

void ColourPump::on_press() {
  // One touch counts as one press; `on_release()` makes the next possible.
  if (md) return;
  md = true;
  press(true);
}

void ColourPump::press(bool by_child) {
  // A press is refused while the previous stroke still runs and after the fifth. The
  // demonstration's press passes through the same check and counts towards the five.
  if (!pump_available || current_action >= 5) return;
  pump_available = false;
  // Raised before the controller is told, because `pressed()` picks the gauge's step from it: the
  // third press plays the gauge's action_3.
  ++current_action;
  figure.play("action_action");
  figure.frame = 0;
  figure.speed = 1;
  snd("gc_fuel_pump_action");
  game->pressed(by_child);
}

void ColourPump::leave() {
  mt_enable = false;
  pump_available = false;
  figure.play("action_out");
  figure.speed = 1;
}

void ColourPump::on_animation_end() {
  const std::string_view playing = figure.animation();
  if (playing == "action_enter") return figure.hold_last_frame();
  if (playing == "action_out") return destroy();
  // Rising and pumping both end on the first frame of the stroke, stopped and ready for the next
  // press. Just the rise reports `pump_ready()`, and after the fifth stroke the pump stays
  // unavailable.
  if (playing == "action_start_idle" || playing == "action_action") {
    figure.play("action_action");
    figure.frame = 0;
    figure.speed = 0;
    const bool first = playing == "action_start_idle";
    if (current_action < 5) pump_available = true;
    if (first) game->pump_ready();
  }
}

void ColourGauge::on_create() {
  set_sprite(loadSprite("trains_game/train_fuelling/color/rm2_2_1_gas_station_colour.json", "color_indicator"));
  figure.play("idle_1");
  figure.set_slot_colour("fuel", shown_colour(game->true_color));
}

void ColourGauge::step_up(int n) {
  figure.play("action_" + std::to_string(n));
  figure.speed = 1;
}

void ColourGauge::on_animation_end() {
  if (!figure.animation().starts_with("action_")) return;
  figure.hold_last_frame();
  figure.speed = 0;
  // The gauge's animation decides when fuelling is over, not the fifth press, so the child sees it
  // fill to the top.
  if (figure.animation() == "action_5") game->gauge_full();
}

std::optional<Vec2> ColourFuelledVehicle::cap() const {
  const std::optional<Placement> bone = figure.bone(cap_bone, placement());
  // A bone at zero in either coordinate counts as missing, and the caller falls back on the tank
  // table.
  if (!bone || bone->pos.x == 0 || bone->pos.y == 0) return std::nullopt;
  return bone->pos;
}

void ColourFuelledVehicle::on_create() {
  set_sprite(loadSprite("trains_game/transport/animations/" + vehicle + "_garage.json", "trans_fuel_color"));
  // A vehicle that is fuelled without colours has no way into this station nor out of it: it stands as at the plain
  // station, takes the nozzle where the tank table puts it, and drives off as it does there.
  if (!figure.play("gascolor_enter")) figure.play("gasstation_action");
  // Stands on the first frame until `until_enter` fires a second later.
  figure.speed = 0;
  figure.set_slot_colour("shine", shown_colour(my_color));
  figure.set_slot_colour("color_k1", shown_colour(my_color));
  until_enter.start(seconds(1));
}

void ColourFuelledVehicle::enter() {
  // With no entrance to play there would be no animation end to wait for, so the vehicle counts as
  // arrived at once.
  if (figure.animation() != "gascolor_enter") return arrive();
  figure.speed = 1;
}

void ColourFuelledVehicle::arrive() {
  figure.play("gascolor_idle");
  arrived = true;
  world().find<ColourFuelling>()->vehicle_arrived();
}

void ColourFuelledVehicle::leave() {
  depth = leaving_depth;
  // Leaving has two parts, out of this station and then the plain station's drive. A vehicle
  // without the first goes straight to the second.
  if (!figure.play("gascolor_out")) return drive_off();
  figure.speed = 1;
}

void ColourFuelledVehicle::drive_off() {
  const bool drives = figure.play("gasstation_action");
  sndPlay("trains_game/sounds/" + std::string(get_snd_engine_car(world(), vehicle)));
  // Without a driving animation no end would ever be reported, so the controller is told now;
  // otherwise the scene would stay open.
  if (!drives) return world().find<ColourFuelling>()->vehicle_gone();
  figure.speed = 1;
  driving = true;
}

void ColourFuelledVehicle::on_animation_end() {
  const std::string_view playing = figure.animation();
  if (playing == "gascolor_enter") return arrive();
  if (playing == "gascolor_out") return drive_off();
  // The flag, not the animation's name, marks the drive, since gasstation_action also serves as a
  // standing pose. It is cleared first, so the next game is asked for once.
  if (driving) {
    driving = false;
    figure.hold_last_frame();
    figure.speed = 0;
    world().find<ColourFuelling>()->vehicle_gone();
  }
}

void ColourFuelling::on_create() {
  TrainsData& record = world().state<TrainsData>();
  transport_name = get_lvl_transp(world());
  // Copied for the whole visit: `pressed()` clears the record's flag after the child's first
  // press, while this visit stays guided.
  guided = record.fuel_color_tutor;
  create_obj_spr(world(), "trains_game/train_fuelling/color/spr_bg.png", "color_bg", 0);
  if (get_bg_doski_bool(world(), transport_name)) {
    create_obj_spr(world(), "trains_game/train_fuelling/color/spr_floor_2.png", "color_doski", floor_depth);
  } else {
    create_obj_spr(world(), "trains_game/train_fuelling/color/spr_floor_1.png", "color_station", floor_depth);
  }
  tank_pos = get_bak_position(world(), transport_name);
  // Settled before the parts are created, since the gauge, the nozzles and the vehicle take their
  // colours from it. A vehicle without a fuel of its own gets green.
  true_color = railway_fuel_colour(world(), transport_name).value_or(color_green);
  color_combination = get_fuel_color_comb(world(), true_color)[random().whole(0, 1)];

  indicator = create<ColourGauge>(scene_centre, gauge_depth, this);
  pump = create<ColourPump>(scene_centre, pump_depth, this);
  for (std::size_t i = 0; i < pos_hooks.size(); ++i) {
    create_obj_spr(world(), "trains_game/train_fuelling/color/spr_hooks_front.png", "fuel_hooks", hooks_depth, 1,
                   pos_hooks[i]);
    pistols[i] =
        create<ColourNozzle>(pos_hooks[i] - Vec2{nozzle_from_hook, 0}, nozzle_depth, this, color_combination[i]);
  }
  transport = create<ColourFuelledVehicle>(vehicle_place, vehicle_depth, transport_name, true_color);
  transport->scale = vehicle_scale;
  // The nozzles hang, and the pump rises, right of the vehicle; it keeps clear of them and of the gauge.
  double station_left = pump->resting_box().left;
  for (const auto& pistol : pistols) station_left = std::min(station_left, pistol->box().left);
  const auto [shrink, shift] = stand_between(*transport, indicator->box().right + clearance, station_left - clearance);
  // Moves the table's tank as the vehicle was moved. With a factor of 0.8 and a shift of -12.4, a
  // tank at x 412 comes to 512 - 80 - 12.4 = 419.6.
  const Vec2 tank = vehicle_place + (tank_pos - vehicle_place) * shrink + shift;
  // Done last, because the cap's place is known once the vehicle has its final size and position.
  // Wrong nozzles need it too, for the refusal near the tank.
  for (const auto& pistol : pistols) pistol->end_pos = transport->cap().value_or(tank);
  start_voice_timer.start(1);
}

void ColourFuelling::on_step() {
  if (!carried || !carrying_hand) return;
  // The nozzle is placed from the hand at every step, with the offset that `demonstrate()` added
  // taken off again.
  carried->pos = carrying_hand->pos - hand_from_nozzle;
  if (carrying_hand->id_hand_act == HandAction::release) {
    // Emptied before the nozzle is let go, so that the hand no longer pulls it along while it
    // docks.
    const Ref<ColourNozzle> placed = std::exchange(carried, {});
    placed->guide_end();
  }
}

void ColourFuelling::start_voice() {
  if (!guided) {
    voice_start_gm(world(), OpeningLine::fuel, transport_name);
    return nozzle_hint.start(seconds(world().state<TrainsData>().curr_stage == 0 ? 7 : 9));
  }
  voice_start_gm(world(), OpeningLine::fuel, transport_name, {this, [this] {
                                                                voicePlay("help/ph_light_tutor_2_start_2_refueling");
                                                                demonstration.start(seconds(2));
                                                              }});
}

void ColourFuelling::vehicle_arrived() {
  for (const auto& pistol : pistols) pistol->mt_enable = !pistol->busy;
}

void ColourFuelling::demonstrate() {
  for (const auto& pistol : pistols) {
    // Stops the whole demonstration, including the hint timer below, once the child has touched a
    // nozzle.
    if (pistol->clicked_by_player) return;
    pistol->mt_enable = true;
    if (pistol->my_color != true_color) continue;
    carried = pistol;
    pistol->guide_begin();
    carrying_hand = helper_dnd(world(), pistol->pos + hand_from_nozzle, pistol->end_pos + hand_from_nozzle);
  }
  pump_hint.start(seconds(9));
}

void ColourFuelling::nozzle_taken(ColourNozzle& taken) {
  // If the child takes another nozzle during the demonstration, the one in the hand goes back to
  // its hook.
  if (carried && carried.get() != &taken) carried->go_home();
  carried = {};
  helper_destroy(world());
  if (!completed && !taken.busy) nozzle_hint.start(seconds(7));
}

void ColourFuelling::wrong_colour() {
  // Ends earlier refusals, hints and invitations first, so that the new refusal is not spoken over
  // them.
  for (obj_snd& voice : world().all<obj_snd>()) {
    if (voice.name.find("ph_refueling_mistake") != std::string::npos ||
        voice.name.find("ph_light") != std::string::npos || voice.name.find("ph_lets") != std::string::npos) {
      voice.destroy();
    }
  }
  voicePlay(one_take(world(), "help/ph_refueling_mistake_", 3));
}

void ColourFuelling::nozzle_placed() {
  const bool docked = std::ranges::any_of(pistols, [](const auto& pistol) { return pistol->busy; });
  if (!docked) return nozzle_hint.start(seconds(9));
}

void ColourFuelling::nozzle_docked() {
  carried = {};
  transport->put_out_glow();
  // Repeats the lock from `on_chosen()`, since the vehicle's arrival or the demonstration may have
  // unlocked the others meanwhile.
  for (const auto& pistol : pistols) pistol->mt_enable = false;
  demonstration.stop();
  nozzle_hint.stop();
  helper_destroy(world());
  pump->start();
  if (!guided) voicePlay(one_take(world(), "games/ph_lets_fuel_pump_", 2));
}

void ColourFuelling::pump_ready() {
  if (guided) return pump_demonstration.start(seconds(1));
  pump_hint.start(seconds(8));
}

void ColourFuelling::demonstrate_pump() {
  stop_voices(world());
  voicePlay(one_take(world(), "games/ph_lets_fuel_pump_", 2));
  helper_click_ms(world(), ColourPump::my_xy);
  // Passes false, so the demonstration's press does not count as the child's, and it comes before
  // the pump is unlocked.
  pump->press(false);
  pump->mt_enable = true;
  pump_hint.start(seconds(9));
}

void ColourFuelling::pressed(bool by_child) {
  pump_hint.start(seconds(7));
  indicator->step_up(pump->current_action);
  TrainsData& record = world().state<TrainsData>();
  // The tutorial ends with the child's own press and is saved at once; a visit left before that is
  // guided again.
  if (by_child && record.fuel_color_tutor) {
    record.fuel_color_tutor = false;
    record.set_json();
  }
}

void ColourFuelling::gauge_full() {
  if (completed) return;
  completed = true;
  voice_inspiration(world());
  pump->leave();
  transport->leave();
  for (const auto& pistol : pistols) {
    if (pistol->busy) pistol->go_home();
  }
}

void ColourFuelling::hint_nozzle() {
  const int variant = random().whole(1, 2);
  for (const auto& pistol : pistols) {
    // Ends the hints without starting the timer again, as the pump's hints take over.
    if (pistol->busy) return;
    if (pistol->md) return nozzle_hint.start(seconds(9));
    if (pistol->my_color != true_color) continue;
    voicePlay("help/ph_light_help_" + std::to_string(variant) + "_refueling_2");
    helper_dnd(world(), pistol->pos + hand_from_nozzle, pistol->end_pos);
  }
  nozzle_hint.start(seconds(9));
}

void ColourFuelling::hint_pump() {
  // The pump destroys itself after leaving, and this timer may fire later than that.
  if (!pump) return;
  const std::string_view playing = pump->figure.animation();
  // Still coming in, so there is nothing to point at yet; the hint tries again in nine seconds.
  if (playing == "action_enter") return pump_hint.start(seconds(9));
  if (playing == "action_out") return;
  voicePlay(one_take(world(), "help/ph_continue_", 4));
  helper_click(world(), ColourPump::my_xy);
  pump_hint.start(seconds(pump->current_action > 0 ? 7 : 9));
}

}  // namespace wf::fuelling
