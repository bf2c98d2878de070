/*
 * Runs a pumping game in which three parts advance through numbered animations in step with one
 * another. Creation starts the train and step 1 of each part; from then on the ends of animations
 * drive the game, with a press on the pedal starting each further step. Parts report their first
 * and last steps to the controller, which sends the train off once all three rest after step 6.
 * The train reports back when it has gone, and the controller saves the progress and moves on. Two
 * timers start the opening line and the hints.
 */
#include "games/water_station/station.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "campaigns/railway/router.hpp"
#include "campaigns/railway/scenery.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "core/vehicles/catalogue.hpp"
#include "interface/pause/pause_button.hpp"
#include "services/analytics/time_spent.hpp"

namespace wf::water_station {
namespace {

constexpr Vec2 centre{512, 288};
constexpr double background_depth = 100;
constexpr double train_depth = 1;
constexpr double tower_depth = 0;
constexpr double controller_depth = 10;

constexpr std::string_view idle = "idle_";
constexpr std::string_view step = "action_";
constexpr std::string_view arriving = "wsgm_action_1";
constexpr std::string_view waiting = "wsgm_idle_1";
constexpr std::string_view leaving = "wsgm_action_quit";

/// The locomotives of every water stage speak one opening line: that of the vehicle whose rig says
/// `"games": {"water": {"opening_for_all": 1}}`, or their own where none does.
std::string_view spoken_as(World& world, std::string_view vehicle) {
  // The first entry with a non-zero number wins, so the order of the list matters if several have
  // one.
  for (const VehicleEntry& listed : world.state<RailwayVehicles>().entries()) {
    if (listed.number("water.opening_for_all").value_or(0) != 0) return listed.name;
  }
  return vehicle;
}

/// The engine's sounds by the building's station, below "trains_game/sounds/": none for the others.
std::string engine_sound(int building, std::string_view phase) {
  switch (building) {
    case 0:
    case 4: return fmt::format("bld_london/h13_engine_water_{}", phase);
    case 1: return fmt::format("bld_wizard/h8_engine_water_{}", phase);
    case 2: return fmt::format("bld_western/h13_engine_water_{}", phase);
    default: return {};
  }
}

/// The number in a step's name, "action_3" or "idle_3"; 0 for any other.
int step_number(std::string_view animation, std::string_view prefix) {
  if (!animation.starts_with(prefix)) return 0;
  const std::string_view digits = animation.substr(prefix.size());
  // Just one digit from 1 to 9 is read: "action_12" and "action_0" both give 0.
  return digits.size() == 1 && digits[0] >= '1' && digits[0] <= '9' ? digits[0] - '0' : 0;
}

}  // namespace

// The tower's parts.

bool StationPart::resting() const { return figure.animation().starts_with(idle); }

void StationPart::next_step() {
  // The counter starts at 1 because step 1 plays on creation, so five calls take it to 6 and
  // further ones do nothing.
  if (now_action == last_step) return;
  ++now_action;
  figure.play(fmt::format("{}{}", step, now_action));
}

void StationPart::on_animation_end() {
  const int played = step_number(figure.animation(), step);
  // The end of an idle animation also lands here and must not count as a step.
  if (played == 0) return;
  // The first part to finish step 1 reports it and sets the flag on all three, so the other two
  // stay quiet.
  if (played == 1 && !pump_voice_say) {
    controller->first_step_done();
    for (const auto& part : controller->parts()) part->pump_voice_say = true;
  }
  // The idle animation has to be set before the report, since last_step_done looks for "idle_6" on
  // every part, this one included.
  figure.play(fmt::format("{}{}", idle, played));
  if (played == last_step) controller->last_step_done();
}

// The locomotive.

void WateredTrain::leave() {
  // A locomotive that cannot be seen leaving has gone all the same, so that the game never waits for it in vain.
  if (!figure.play(leaving)) controller->train_gone();
}

void WateredTrain::on_animation_end() {
  if (figure.animation() == arriving) {
    figure.play(waiting);
  } else if (figure.animation() == leaving) {
    // Holds the last frame but one: 38 of 40. The floor of 0 covers figures with fewer than two
    // frames.
    figure.frame = std::max(0, figure.frame_count() - 2);
    figure.speed = 0;
    controller->train_gone();
  }
}

// The game.

bool WaterStation::first_run() const { return world().state<TrainsData>().first_run(RailwayGame::water_station); }

double WaterStation::idle_seconds() const { return first_run() ? lt_time_help : afk_time_help; }

void WaterStation::on_create() {
  depth = controller_depth;
  const Rect view = this->view();
  pos = view.top_left();
  // The mask is relative to pos, so with pos at the view's corner it covers the whole screen; pump
  // sorts out the presses that miss the pedal.
  mask = Mask::box(Rect::at({0, 0}, view.size()));
  // On a first run presses stay without effect until show_how has pressed the pedal once itself.
  lt_complete = !first_run();

  const TrainsData& record = world().state<TrainsData>();
  machine_name = get_lvl_transp(world(), record.curr_building, record.curr_stage);

  create_obj_spr(world(), "trains_game/train_fuelling/rm2_2_2_gas_station_water_bg_0.png", "spr_waterstation_bg",
                 background_depth);
  train = create<WateredTrain>(centre, train_depth, this);
  train->set_sprite(
      loadSprite(fmt::format("trains_game/transport/animations/{}_garage.json", machine_name), "anim_transport"));
  train->figure.play(arriving);
  play_engine("start");

  const auto part = [&](std::string_view file, std::string_view name) {
    auto made = create<StationPart>(centre, tower_depth, this);
    made->set_sprite(loadSprite(fmt::format("trains_game/train_fuelling/animations/{}.json", file), name));
    made->figure.play(fmt::format("{}1", step));
    return made;
  };
  water_tower = part("water_tower", "anim_water_tower");
  indicator = part("indicator", "anim_indicator");
  pedal = part("pedal", "anim_pedal");

  opening.start(1);
  time_spent_create(world(), anal_get_build_str(world()), anal_get_stage_str(world()), "level_6_water_refueling");
}

void WaterStation::play_engine(std::string_view phase) {
  const std::string sound = engine_sound(world().state<TrainsData>().curr_building, phase);
  if (!sound.empty()) sndPlay(fmt::format("trains_game/sounds/{}", sound));
}

void WaterStation::speak_opening() {
  voice_start_gm(world(), OpeningLine::fuel, spoken_as(world(), machine_name));
  idle_hint.start(seconds(idle_seconds()));
}

bool WaterStation::parts_rest_alike() const {
  const auto all = parts();
  // The parts' animations may end at different times. Asking for the same idle name on all three
  // refuses a press until the slowest is done, so they cannot drift a step apart.
  const std::string_view shown = all[0]->figure.animation();
  return shown.starts_with(idle) &&
         std::ranges::all_of(all, [&](const auto& part) { return part->figure.animation() == shown; });
}

void WaterStation::pump(Vec2 at) {
  // The pedal is at (865, 488), so a press at (925, 568) is exactly 100 away and still counts.
  if (distance(at, pedal_place) > pedal_reach) return;
  // Without this, parts resting alike in idle_6 would let further presses sound the pump and
  // restart the hint timer.
  if (std::ranges::all_of(parts(), [](const auto& part) { return part->now_action >= last_step; })) return;
  if (!lt_complete || !parts_rest_alike()) return;
  sndPlay("trains_game/sounds/gc_fuel_pump_action");
  idle_hint.start(seconds(idle_seconds()));
  for (const auto& part : parts()) part->next_step();
}

void WaterStation::first_step_done() {
  if (lt_complete) voicePlay(one_take(world(), "games/ph_lets_fuel_pump_", 2));
}

void WaterStation::last_step_done() {
  end_minigame = true;
  // Each of the three parts calls this, and the exchange lets the praise through once.
  if (!std::exchange(praise_played, true)) voice_inspiration(world());
  // Holds until the slowest part is done, so the train is sent off by the last of the three calls.
  // The name has to match last_step.
  if (!std::ranges::all_of(parts(), [](const auto& part) { return part->figure.animation() == "idle_6"; })) return;
  train->leave();
  play_engine("end");
}

void WaterStation::train_gone() {
  TrainsData& record = world().state<TrainsData>();
  // Cleared and saved before the next game is entered, so that first_run is false on the next
  // visit.
  record.first_run_tutor.at(static_cast<std::size_t>(RailwayGame::water_station)) = false;
  record.set_json();
  next_game_trains(world());
}

void WaterStation::hint() {
  if (end_minigame) return;
  // Restarted before the check of the parts, so a hint that falls due in the middle of a step is
  // put off by one period and not lost.
  idle_hint.start(seconds(idle_seconds()));
  if (!std::ranges::all_of(parts(), [](const auto& part) { return part->resting(); })) return;
  if (lt_complete) {
    helper_click(world(), pedal_place);
    if (first_run()) voicePlay(one_take(world(), "games/ph_lets_fuel_pump_", 2));
  } else {
    voicePlay(one_take(world(), "help/ph_light_tutor_water_", 2), Callback{this, &WaterStation::show_how});
  }
}

void WaterStation::show_how() {
  // Must come before pump, which refuses while this is false. The demonstration is a real press:
  // it takes the parts from step 1 to step 2 and leaves four for the child.
  lt_complete = true;
  mt_mouse = pedal_place;
  pump(mt_mouse);
  helper_click_ms(world(), pedal_place);
}

void add_water_station_rooms(World& world) {
  world.add_room({.id = rm_gm_waterstation, .enter = [](World& entered) {
                    entered.create<WaterStation>();
                    add_pause_button(entered);
                  }});
}

}  // namespace wf::water_station
