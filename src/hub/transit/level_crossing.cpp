/*
 * Runs a railway crossing as a chain of steps: toggle() asks for closing and stops the road cars,
 * the arm waits for the rails to clear and comes down, and then the train sets off. When the train
 * arrives, toggle() asks for opening and the arm goes up again. LevelCrossing does this frame by
 * frame in on_step() and calls hooks on the way, which the town's barrier fills with the sound,
 * the event and the retry timer. Its RailwayState is kept in the Timetable between rooms.
 */
#include "hub/transit/level_crossing.hpp"

#include "hub/events/event_controller.hpp"
#include "hub/events/map_events.hpp"
#include "hub/map/map_space.hpp"
#include "hub/progress.hpp"
#include "hub/town/town.hpp"

namespace wf::hub {
namespace {

constexpr double rails_y = 390;
constexpr double station_x = 1810;
constexpr double train_depth = -4000;
constexpr double retry_time = 5;  // seconds
constexpr std::string_view train_sound = "snd_menu_train";

constexpr Vec2 left_lamp{-13, -32};
constexpr Vec2 right_lamp{13, -32};
constexpr int left_lamp_frames = 11;
constexpr int lamp_cycle = 21;

Roads& roads(World& world) { return world.state<Town>().roads; }

}  // namespace

void obj_main_menu_train::show(const Shuttle& trip) {
  // It brakes evenly all the way to the station, and its wheels with it.
  const double speed = 1 - trip.move_pos;
  // Halfway, at 0.5, speed is 0.5 and x is 1810 * 0.75 = 1357.5.
  pos = to_room(world(), {station_x * (1 - speed * speed), rails_y});
  figure.speed = trip.is_moving ? 2 * speed * trip.move_dir : 0;
}

// Any crossing.

void LevelCrossing::on_create() {
  set_sprite(builtin("spr_rail_barrier"));
  train = create<obj_main_menu_train>({}, train_depth);
  train->show(railway.train);
  roads(world()).set_railway_locked(!open());
  alarm.start(seconds(retry_time));
}

void LevelCrossing::toggle() {
  railway.open_wanted = !railway.open_wanted;
  if (!railway.open_wanted) light_cntr = 0;
  roads(world()).set_railway_locked(!open());
}

void LevelCrossing::on_step() {
  light_cntr = (light_cntr + 1) % lamp_cycle;
  railway.open_wanted ? raise_arm() : lower_arm();
  if (railway.train.advance()) {
    if (railway.train.move_pos == 1) on_train_at_station();
    toggle();
  }
  train->show(railway.train);
}

void LevelCrossing::lower_arm() {
  // Cars already on the rails can still drive off: the arm stays up until no car holds a check
  // point there.
  if (railway.arm_raised && roads(world()).railway_clear()) {
    railway.arm_raised = false;
    on_road_clear();
  }
  // Testing for above 0 first makes on_arm_down() run once, on the step that reaches 0.
  if (!railway.arm_raised && railway.barrier_angle > 0 && --railway.barrier_angle == 0) on_arm_down();
}

void LevelCrossing::raise_arm() {
  // An arm already up ends the test before the angle is raised, so it stops at upright.
  if (railway.arm_raised || ++railway.barrier_angle < RailwayState::upright) return;
  railway.arm_raised = true;
  roads(world()).set_railway_locked(false);
  on_arm_up();
}

void LevelCrossing::on_draw(Canvas& canvas) {
  draw_self(canvas);
  if (!open())
    canvas.draw(builtin("spr_rail_barrier_2"), pos + (light_cntr < left_lamp_frames ? left_lamp : right_lamp));
  canvas.draw(builtin("spr_rail_barrier_1"), pos, {.angle = railway.barrier_angle});
}

// Also true when there is no crossing at all.
bool crossing_open(World& world) { return std::ranges::all_of(world.all<LevelCrossing>(), &LevelCrossing::open); }

// The town's.

void obj_main_menu_rail_barrier::on_create() {
  const auto& kept = world().state<Timetable>().rail_barrier_data;
  // Comes before the base on_create(), which shows the train and sets the lock by this state. The
  // kept alarm time comes after it, as the base starts the alarm with its own.
  if (kept) railway = *kept;
  LevelCrossing::on_create();
  if (kept) alarm.start(kept->alarm_time);
  world().mixer().find(train_sound).resume();
}

void obj_main_menu_rail_barrier::on_room_end() {
  railway.alarm_time = alarm.remaining();
  world().state<Timetable>().rail_barrier_data = railway;
  world().mixer().find(train_sound).pause();
}

void obj_main_menu_rail_barrier::on_time_to_close() {
  const bool trains_run = world().state<LoadStatus>().ready(Pack::trains_game) && area_open(world(), 1);
  if (trains_run) return toggle();
  alarm.start(seconds(retry_time));
}

void obj_main_menu_rail_barrier::on_arm_down() {
  snd(train_sound, {.ends_with_room = false});
  railway.train.turn_and_go();
}

void obj_main_menu_rail_barrier::on_arm_up() {
  if (railway.train.move_pos == 0) wait_for_next_train();
}

void obj_main_menu_rail_barrier::on_train_at_station() {
  activate_event(world(), world().state<MapEvents>().first_of(EventType::trains));
}

}  // namespace wf::hub
