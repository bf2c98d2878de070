/*
 * Runs one round of driving, from the opening voice to the jump to the next game. Each step turns
 * the lever's position into a speed for the scene's animation, and the end of each animation picks
 * the next: track loops, the approach, a turn, then backing out or opening. From the fork frame
 * on, need_stop is set and the code moves the lever itself, until the train stands and the buttons
 * are enabled. Hints and the first run's lesson are chains of timers: a handler starts the next
 * one or itself again, and returning before that ends or hands on the chain.
 */
#include "games/train_driver/controller.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "campaigns/railway/router.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/trains_data.hpp"
#include "interface/pause/pause_button.hpp"

namespace wf::driver {
namespace {

constexpr std::string_view scene_file = "trains_game/driver/animations/mini_game_train_driver.json";
constexpr std::string_view cab_file = "trains_game/driver/sprites/spr_cabin.png";
constexpr std::string_view lever_file = "trains_game/driver/sprites/spr_lever.png";
constexpr std::string_view pointer_file = "trains_game/ui/misc/spr_hand_point.png";

constexpr Vec2 scene_place{512, 288};
constexpr Vec2 lever_place{713, 480};
constexpr Vec2 left_button_place{116, 490};
constexpr Vec2 right_button_place{282, 490};
constexpr Vec2 panel_place = DrivingController::panel_place;
constexpr double pointer_x = 512;
constexpr double pointer_top = 370;
constexpr double pointer_bottom = 390;
constexpr double pointer_step = 2;
/// The pointing hand bobs just above the panel, pointing down at it: its fingertip, which the picture stands on,
/// reaches this far below, into the panel's round screen and onto the top of the shape, so that it points at the
/// shape to look for and not at the depot beyond the windscreen.
constexpr double fingertip_below = 50;

// Smaller depths lie nearer the viewer: the cab covers the scene, the controls lie on the cab, and
// the panel that the controller draws comes over them.
constexpr double scene_depth = 0;
constexpr double cab_depth = -1;
constexpr double control_depth = -2;
constexpr double drag_hand_depth = -10;
constexpr double controller_depth = -50;

// These names must match the scene's animations, and scene_animation_end tells the phases apart by
// them: turn_left is followed by turn_left_back or turn_left_open.
constexpr std::string_view track = "action_railway";
constexpr std::string_view approach = "action_depo";
constexpr std::string_view back_suffix = "_back";
constexpr std::string_view open_suffix = "_open";

// How the train answers the lever, each frame: it gains a share of what it lacks, and coasts to rest.
constexpr double pull = 0.025;
// With the lever at zero, a speed below this also loses a fixed amount each frame, since shrinking
// by a share alone would take very long to reach zero. From 0.1 the train stands after nine
// frames.
constexpr double coast = 0.1;
constexpr double coast_brake = 0.01;
constexpr double high_speed = 0.5;

// At the fork the lever is taken from the child: it rolls the train on slowly, then brings it to rest.
constexpr int fork_frame = 220;
// A share of the approach's frames: if it had 300, the lever would start back to rest at frame
// 285.
constexpr double rest_share = 0.95;
constexpr double rolling_offset = 100;
constexpr double to_rolling = 0.3;
constexpr double to_rest = 0.1;

constexpr double demonstration_offset = 50;
constexpr double pulse_step = 0.1;
constexpr double pulse_smallest = 0.5;

// Seconds.
constexpr double first_panel_change = 2;
constexpr double panel_change = 1;
constexpr double figure_pulse_wait = 1;
constexpr double figure_pulse_every = 5;
constexpr double after_start_voice = 1.0 / 3;
constexpr double lever_hint_every = 5;
constexpr double after_fork = 1.0 / 3;
constexpr double game_press_wait = 2;
constexpr double button_hint_after_tutor = 8;
constexpr double button_hint_every = 8;
constexpr double pointer_seconds = 3;

constexpr std::string_view sound_folder = "trains_game/sounds/driver/";

std::string driver_sound(std::string_view name) { return fmt::format("{}{}", sound_folder, name); }

}  // namespace

// Holds until the right door is chosen, which clears the flag in the record; a round left before
// that is taught again.
bool DrivingController::first_run() const { return world().state<TrainsData>().driver_tutor; }

// The doors are chosen before the cab is built, because build_cab shows them. The opening voice's
// callback then starts the lever hints.
void DrivingController::on_create() {
  depth = controller_depth;
  figure_color_index = first_figure_color;
  pointer_y = pointer_bottom;
  choose_doors();
  build_cab();
  panel_cycle.start(seconds(first_panel_change));
  voicePlay(one_take(world(), "lets/ph_lets_drive_", 2), Callback{this, &DrivingController::start_voice_spoken});
}

// The last doors are read before the record is overwritten with the new ones. With doors {2, 5}
// and a true way of 1, the shape to find is 5 and the right turn is turn_right.
void DrivingController::choose_doors() {
  TrainsData& record = world().state<TrainsData>();
  doors = driver::choose_doors(random(), record.driver_last_figures);
  true_way_index = random().whole(0, 1);
  true_figure = doors.at(static_cast<std::size_t>(true_way_index));
  true_anim_action = true_way_index == 0 ? "turn_left" : "turn_right";
  panel_figure_index = random().whole(0, shape_count - 1);
  record.driver_last_figures = {doors[0], doors[1]};
  record.set_json();
}

void DrivingController::build_cab() {
  for (int shape = 0; shape < shape_count; ++shape) {
    panel_pictures.at(static_cast<std::size_t>(shape)) = loadSprite(door_shape(shape).picture);
  }
  pointer_picture = loadSprite(pointer_file);

  lever = create<Throttle>(lever_place, control_depth, this);
  lever->set_sprite(loadSprite(lever_file));

  depo_obj = create<ScenePicture>(scene_place, scene_depth, this);
  depo_obj->is_main_anim = true;
  depo_obj->movable = true;
  depo_obj->set_sprite(loadSprite(scene_file));
  // The view's two large pages are drawn small only in their far sleepers, bushes and flowers: smaller copies of
  // them would hold a third more of both in memory, and be made in the room's first frame.
  world().graphics().without_smaller_copies(depo_obj->sprite());
  world().graphics().unpack_ahead(depo_obj->sprite());
  depo_obj->figure.play(track);
  // The view stands still until drive gives it a speed.
  depo_obj->figure.speed = 0;
  show_doors();

  const auto cab = create<ScenePicture>(scene_place, cab_depth, this);
  cab->set_sprite(loadSprite(cab_file));
  world().graphics().unpack_ahead(cab->sprite());

  const auto button = [&](Vec2 at, std::string_view side, std::string action) {
    const auto picture = [&](int state) {
      return loadSprite(fmt::format("trains_game/driver/sprites/btn_{}_{}.png", side, state));
    };
    return create<TurnButton>(at, control_depth, this, picture(1), picture(2), std::move(action));
  };
  // The order matters: true_way_index picks from this array, with 0 for left, and the action names
  // are compared with true_anim_action.
  buttons = {button(left_button_place, "left", "turn_left"), button(right_button_place, "right", "turn_right")};
}

// The scene holds slots for every shape on both sides, 48 in all. The loop over all of them must
// come first, or it would undo the 8 slots reset for the two chosen doors.
void DrivingController::show_doors() {
  Figure& scene = depo_obj->figure;
  for (const std::string& slot : every_door_slot()) scene.set_attachment(slot, "");
  const Side sides[] = {Side::left, Side::right};
  for (std::size_t door = 0; door < doors.size(); ++door) {
    for (const std::string& slot : door_slots(doors.at(door), sides[door])) scene.reset_attachment(slot);
  }
}

// Driving.

void DrivingController::on_step() {
  drive();
  if (need_stop) roll_to_fork();
  if (depo_obj && depo_obj->figure.animation() == approach && !fork_reached && depo_obj->figure.frame >= fork_frame) {
    reach_fork();
  }
  move_pointer();
  pulse_figure();
}

// The speed closes 2.5 percent of its gap to the lever each frame: with the lever full it goes 0,
// 0.025, 0.049, and passes high_speed after 28 frames.
void DrivingController::drive() {
  lever_percent = lever->percent();
  const double before = current_speed;
  current_speed += (lever_percent / 100 - current_speed) * pull;
  if (lever_percent == 0 && current_speed < coast) current_speed -= coast_brake;
  current_speed = std::clamp(current_speed, 0.0, max_speed);
  // At the fork the speed is still tracked but no longer handed to the scene, or it would
  // overwrite the speed of 1 that turn sets.
  if (!depo_obj->movable) return;

  depo_obj->figure.speed = current_speed;
  // Only the frame that leaves a standstill plays the starting sound; its callback goes on to the
  // loop.
  if (before == 0 && current_speed > 0) {
    silence_engine();
    engine_sound = sndPlay(driver_sound("driver_start"), Callback{this, &DrivingController::start_engine_loop});
  }
  // Loops are swapped only when the threshold is crossed, so a loop is not restarted each frame.
  // During the roll to the fork the old loop stops and no new one starts.
  if ((current_speed > high_speed) != engine_high_speed) {
    engine_high_speed = current_speed > high_speed;
    silence_engine();
    if (!need_stop) play_engine();
  }
  if (current_speed == 0) silence_engine();
}

void DrivingController::play_engine() {
  const std::string_view loop = engine_high_speed ? "driver_high_speed" : "driver_low_speed";
  engine_sound = sndPlay(driver_sound(loop), {.loop = true});
}

// The starting sound has ended by itself, so its reference is dropped before the loop for the
// present speed takes its place.
void DrivingController::start_engine_loop() {
  engine_sound = {};
  play_engine();
}

void DrivingController::silence_engine() {
  if (engine_sound) engine_sound->stop();
  engine_sound.destroy();
}

// Draws again until the shape differs from the one shown, so each change can be seen. Returning at
// the fork leaves the timer unstarted, which ends the cycle.
void DrivingController::next_panel_figure() {
  if (need_stop) return;
  const int shown = panel_figure_index;
  while (panel_figure_index == shown) panel_figure_index = random().whole(0, shape_count - 1);
  panel_cycle.start(seconds(panel_change));
}

// The fork.

void DrivingController::reach_fork() {
  fork_reached = true;
  silence_engine();
  if (first_run()) {
    pointer_can_show = true;
    voicePlay("help/ph_auto_light_tutor_drive_1", {.exclusive = true});
  }
  sndPlay(driver_sound("driver_required_shape"));
  sndPlay(driver_sound("driver_stop"));
  need_stop = true;
  lever->take_away();
}

// Slows the train through the lever alone: drive reads the moved lever on the next step. A lever
// 200 past its start goes to 170 in the first frame, on its way to 100, and later eases back to
// the start.
void DrivingController::roll_to_fork() {
  world().destroy_all<obj_helper_dnd>();
  if (lever->travel_finished) return;
  const Figure& scene = depo_obj->figure;
  const bool resting = scene.frame >= rest_share * scene.frame_count();
  const double goal = resting ? lever->start_x : lever->start_x + rolling_offset;
  lever->pos.x += (goal - lever->pos.x) * (resting ? to_rest : to_rolling);
}

// Runs when the approach has played out. Setting travel_finished ends the easing in roll_to_fork;
// on the first run the lesson comes before the button hints.
void DrivingController::stand_at_fork() {
  depo_obj->figure.hold_last_frame();
  depo_obj->movable = false;
  set_buttons(true);
  lever->travel_finished = true;
  figure_pulse.start(seconds(figure_pulse_wait));
  if (first_run()) {
    fork_tutor.start(seconds(after_fork));
  } else {
    button_hint.start(seconds(after_fork));
  }
}

// Starts one pulse and books the next, so the shape keeps pulsing for as long as the controller
// lives.
void DrivingController::start_figure_pulse() {
  figure_can_blink = true;
  figure_blink_way = -1;
  figure_pulse.start(seconds(figure_pulse_every));
}

// Shrinks the shape to half and grows it back, then stops until the timer sets the flag again. The
// clamps absorb rounding, so each pulse ends at exactly 1.
void DrivingController::pulse_figure() {
  if (!figure_can_blink) return;
  figure_scale += pulse_step * figure_blink_way;
  if (figure_scale <= pulse_smallest) {
    figure_scale = pulse_smallest;
    figure_blink_way = 1;
  } else if (figure_scale >= 1) {
    figure_scale = 1;
    figure_blink_way = -1;
    figure_can_blink = false;
  }
}

// Bobs between the two bounds, ten frames each way, and keeps its height while hidden.
void DrivingController::move_pointer() {
  if (!pointer_can_show) return;
  pointer_y += anim_down ? pointer_step : -pointer_step;
  if (pointer_y >= pointer_bottom) anim_down = false;
  if (pointer_y <= pointer_top) anim_down = true;
}

// Choosing a door.

void DrivingController::set_buttons(bool enabled) {
  for (const auto& button : buttons) button->mt_enable = enabled;
}

// Stops the pending game_press so that the lesson cannot press a button during this turn. Both
// buttons are marked active, not just the pressed one.
void DrivingController::turn(TurnButton& button) {
  pointer_can_show = false;
  if (!button.click_by_helper) stop_voices(world());
  game_press.stop();
  depo_obj->figure.play(button.anim_action);
  depo_obj->figure.speed = 1;
  sndPlay(driver_sound("driver_rotation"));
  for (const auto& each : buttons) each->active = true;
}

// Moves the round on from one animation to the next; a name that fits no branch is ignored.
void DrivingController::scene_animation_end(ScenePicture& scene) {
  const std::string animation(scene.figure.animation());
  if (animation == track) {
    traveled_distance += scene.figure.frame_count();
    // Distance is counted in whole loops, so the approach starts where a loop ends. With a track
    // of 60 frames the count goes 60, 120, 180, 240, and the fourth loop is the last.
    if (traveled_distance >= max_distance) scene.figure.play(approach);
  } else if (animation == approach) {
    stand_at_fork();
  } else if (animation == "turn_left" || animation == "turn_right") {
    if (animation != true_anim_action) {
      voicePlay(one_take(world(), "lets/ph_lets_drive_wrong_", 2), {.exclusive = true});
      sndPlay(driver_sound("driver_rotation"));
      scene.figure.play(animation + std::string(back_suffix));
    } else {
      sndPlay(driver_sound("driver_finish"));
      door_chosen = true;
      TrainsData& record = world().state<TrainsData>();
      // The first run is over only now, with the right door found, and not after a wrong turn.
      record.driver_tutor = false;
      record.set_json();
      scene.figure.play(animation + std::string(open_suffix));
    }
  } else if (animation.ends_with(back_suffix)) {
    scene.figure.hold_last_frame();
    // The train stands at the fork again, so both buttons are freed for another choice.
    for (const auto& button : buttons) button->active = false;
  } else if (animation.ends_with(open_suffix)) {
    for (ScenePicture& picture : world().all<ScenePicture>()) picture.figure.hold_last_frame();
    next_game_trains(world());
  }
}

// Hints, and the first run.

void DrivingController::start_voice_spoken() {
  if (first_run()) {
    lever_demonstration.start(seconds(after_start_voice));
  } else {
    lever_hint.start(seconds(lever_hint_every));
  }
}

// If the child has already used the lever, the showing is skipped and the ordinary hints begin. If
// it is held just now, lever_released starts them instead.
void DrivingController::demonstrate_lever() {
  if (lever->first_click) return lever_hint.start(seconds(lever_hint_every));
  if (lever->held()) return;
  hand_dnd(world(), lever->pos, lever->pos + Vec2{demonstration_offset, 0}, lever,
           Callback{this, &DrivingController::demonstration_gone}, drag_hand_depth);
  voicePlay("games/inf_game/ph_light_tutor_auto_move");
}

void DrivingController::demonstration_gone() { lever_hint.start(seconds(lever_hint_every)); }

void DrivingController::offer_lever() {
  if (need_stop) return;
  // Booked before the checks below, so that a lever held or at its end skips this hint without
  // ending the chain.
  lever_hint.start(seconds(lever_hint_every));
  if (lever->held() || lever->at_end()) return;
  hand_dnd(world(), lever->pos, {lever->end_x, lever->pos.y}, {}, {}, drag_hand_depth);
  voicePlay(lever->at_start() ? "games/inf_game/ph_light_tutor_move" : "games/inf_game/ph_light_tutor_move_max");
}

void DrivingController::lever_taken() { world().destroy_all<obj_helper_dnd>(); }

void DrivingController::lever_released() { lever_hint.start(seconds(lever_hint_every)); }

// Gives the child two seconds to press before press_for_child does it.
void DrivingController::tutor_at_fork() {
  voicePlay("help/ph_auto_light_tutor_drive_2");
  game_press.start(seconds(game_press_wait));
  button_hint.start(seconds(button_hint_after_tutor));
}

// A first click on either button, even the wrong one, calls this off.
void DrivingController::press_for_child() {
  if (std::ranges::any_of(buttons, [](const auto& button) { return button->first_click; })) return;
  helper_click(world(), true_button().pos);
  true_button().press(true);
}

void DrivingController::offer_button() {
  button_hint.start(seconds(button_hint_every));
  // The flag is set from the start of a turn until the train has backed out. After the right door
  // nothing here clears it, so the hints stay silent.
  if (true_button().active) return;
  helper_click(world(), true_button().pos);
  if (door_chosen) return;
  pointer_can_show = true;
  pointer_time.start(seconds(pointer_seconds));
  voicePlay("help/ph_help_drive");
}

// The panel.

void DrivingController::on_draw(Canvas& canvas) {
  if (!need_stop) {
    canvas.draw(panel_pictures.at(static_cast<std::size_t>(panel_figure_index)), panel_place);
  } else {
    canvas.draw(panel_pictures.at(static_cast<std::size_t>(true_figure)), panel_place,
                {.scale = both(figure_scale), .tint = figure_colors.at(static_cast<std::size_t>(figure_color_index))});
  }
  if (pointer_can_show) canvas.draw(pointer_picture, pointer_tip());
}

// The height runs from 420 to 440 while bobbing, inside the round screen, whose top edge is at
// 413.
Vec2 DrivingController::pointer_tip() const { return {pointer_x, pointer_y + fingertip_below}; }

void DrivingController::on_key(Key key) {
  const int step = key == Key::left ? -1 : key == Key::right ? 1 : 0;
  if (step == 0) return;
  // Adding the count before the remainder keeps the index from going negative: left from 0 gives
  // 5, right from 5 gives 0. This relies on there being as many colours as shapes.
  figure_color_index = (figure_color_index + step + shape_count) % shape_count;
}

void add_driver_rooms(World& world) {
  world.add_room({.id = rm_game_driver, .enter = [](World& entered) {
                    entered.create<DrivingController>();
                    add_pause_button(entered);
                  }});
}

}  // namespace wf::driver
