/*
 * Plays one building stage as a stack of animated layers, action by action. The picker creates one
 * controller, which lays the layers, picks the leading one and starts the first action. When an
 * action ends, a layer goes to its idle loop and reports to the controller, which then rests until
 * a tap or, after the leading layer's last action, finishes the clip and leaves the room. The
 * current building and stage come from the shared TrainsData record.
 */
#include "games/station/controller.hpp"

#include <fmt/core.h>

#include "campaigns/railway/router.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/helpers/log.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/town.hpp"
#include "core/progress/trains_data.hpp"
#include "games/station/interactive/controller.hpp"
#include "games/station/light_tutor.hpp"
#include "games/station/stage_table.hpp"

namespace wf::station {
namespace {

constexpr Vec2 clip_centre{512, 288};
constexpr Vec2 controller_start{64, -352};
constexpr double plain_depth = 10;
constexpr std::string_view sounds_folder = "trains_game/sounds/";
constexpr double hint_again = 5;  // seconds, besides the usual wait
constexpr double look_again = 1;  // seconds, while an action plays

/// The stage of the first building that has its picture in the clip's own slot.
constexpr int slotted_building = 4;
constexpr int slotted_stage = 0;

}  // namespace

// --- A layer ---

void ClipLayer::on_create() { dress_timer.start(1); }

// Only the last character counts, so the result lies between 0 and 9: "idle_2" gives 2, and an
// empty name or one without a final digit gives 0.
int ClipLayer::action_number(std::string_view animation) {
  if (animation.empty()) return 0;
  const char last = animation.back();
  return last >= '0' && last <= '9' ? last - '0' : 0;
}

void ClipLayer::on_animation_end() {
  // The name is copied because rest_after starts another animation, while the log line still needs
  // the old name.
  const std::string ended(figure.animation());
  if (ended.find("action_") == std::string::npos) return;
  // The stage must be set before the report, since action_finished compares it with the number of
  // actions. Resting also comes first, or it would undo the frame that hold_finished sets when the
  // report ends the clip.
  curr_anim_stage = action_number(ended);
  rest_after(ended);
  sd(world(), fmt::format("{} -> {}", ended, figure.animation()));
  report_action();
}

void ClipLayer::rest_after(std::string_view action) {
  if (!figure.play(fmt::format("idle_{}", action_number(action)))) figure.hold_last_frame();
}

void ClipLayer::report_action() {
  for (ClipController& controller : world().all<ClipController>()) controller.action_finished();
}

void ClipLayer::hold_finished() {
  figure.speed = 0;
  // A layer with 40 frames stops at 38; one with fewer than two stays at 0.
  figure.frame = std::max(0, figure.frame_count() - 2);
}

// Runs a frame after creation, because lay gives a layer its sprite only once the layer exists.
void ClipLayer::dress() {
  if (!ckstage(world(), slotted_building, slotted_stage)) return;
  figure.set_attachment("fon", loadSprite("trains_game/h4/building/decor/bg.png", "kostul"));
}

// --- The plain clip ---

void ClipController::on_create() {
  depth = plain_depth;
  cover_view();
  mt_global = true;
  hint_timer.start(seconds(afk_time_help));
  // When the clip cannot start, the room is already being left, so neither the opening line nor
  // the time measurement begins.
  if (!start_clip(depth)) return;
  start_voice_timer.start(1);
  pzl_time_spent =
      time_spent_create(world(), anal_get_build_str(world()), anal_get_stage_str(world()), "level_4_preparation");
}

void ClipController::cover_view() {
  pos = {screen().view_x, screen().view_y};
  mask = Mask::box(view());
}

Ref<ClipLayer> ClipController::make_layer(double layer_depth) {
  return create<PlainClipLayer>(clip_centre, layer_depth);
}

bool ClipController::start_clip(double front_depth) {
  curr_action = 1;
  curr_idle_play = false;
  idle_sound = station_sound_path(world(), 0).value_or("");
  idle_sound_next = station_idle_change(world());
  lay(front_depth);
  // This has to follow lay, which sets both values. Without a leading layer or an action no report
  // could ever end the clip.
  if (!master_entity || actions_count == 0) {
    const auto& record = world().state<TrainsData>();
    dlog(world(), fmt::format("station clip of building {} stage {} cannot play: it has {}", record.curr_building,
                              record.curr_stage, master_entity ? "no actions" : "no clip"));
    room_goto_ext_i(rm_main_menu);
    return false;
  }
  for (ClipLayer& layer : world().all<ClipLayer>()) layer.figure.play("action_1");
  // Old sounds stop before the first action's sound starts, or this loop would silence that one
  // too.
  for (obj_snd& player : world().all<obj_snd>()) player.stop();
  play_action_sound(1);
  for (obj_snd& player : world().all<obj_snd>()) {
    if (player.voice) player.destroy();
  }
  return true;
}

// Leaves master_entity empty when the stage has no entry, which start_clip takes as a clip that
// cannot play.
void ClipController::lay(double front_depth) {
  const auto& record = world().state<TrainsData>();
  const auto paths = get_building_stage(world(), record.curr_building, record.curr_stage);
  if (!paths) return;
  ar_sprites = *paths;
  for (std::size_t index = 0; index < ar_sprites.size(); ++index) {
    const std::string& path = ar_sprites[index];
    // From a front depth of 10, three layers get 10, 9 and 8.
    Ref<ClipLayer> layer = make_layer(front_depth - static_cast<double>(index));
    layer->set_sprite(
        loadSprite(fmt::format("trains_game/{}", path),
                   fmt::format("spr_build_{}_stage_{}_{}", record.curr_building, record.curr_stage, index)));
    // The first skeleton in the list leads, and pictures are passed over. Its animations
    // "action_1", "action_2" and "idle_1" make an actions_count of 2.
    if (master_entity || !path.ends_with(".json")) continue;
    master_entity = layer;
    actions_count = static_cast<int>(std::ranges::count_if(
        layer->figure.animations(), [](std::string_view name) { return name.find("action") != name.npos; }));
  }
}

bool ClipController::resting() const { return master_entity && master_entity->figure.animation().starts_with("idle_"); }

void ClipController::tap() {
  // A tap during an action does not skip it or queue the next; it only removes the hint.
  if (!finished_ && resting()) {
    ++curr_action;
    for (ClipLayer& layer : world().all<ClipLayer>()) layer.figure.play(fmt::format("action_{}", curr_action));
    stop_sounds();
    play_action_sound(curr_action);
    // Lets the next rest start the idle loop again, as stop_sounds has just ended it.
    curr_idle_play = false;
  }
  helper_destroy(world());
}

void ClipController::stop_sounds() {
  for (obj_snd& player : world().all<obj_snd>()) {
    // Voices play on, so a tap does not cut off a spoken line.
    if (!player.voice) player.stop();
  }
}

void ClipController::play_action_sound(int action) {
  if (const auto sound = station_sound_path(world(), action)) sndPlay(fmt::format("{}{}", sounds_folder, *sound));
}

// Runs once for each layer that ends an action, so repeated calls must do no harm: rest starts its
// loop once, and finish succeeds once. The leading layer's stage decides, whichever layer reports.
// With three actions, stages 1 and 2 rest and stage 3 ends the clip.
void ClipController::action_finished() {
  if (finished_ || !master_entity) return;
  hint_timer.start(seconds(afk_time_help));
  if (master_entity->curr_anim_stage < actions_count) return rest();
  if (!finish()) return;
  if (at_last_stage()) {
    world().state<TrainsData>().set_json();
    return leave_last_stage();
  }
  pzl_time_spent.destroy();
  world().state<TrainsData>().set_json();
  next_game_trains(world());
}

void ClipController::rest() {
  // A change set for action 2 leaves the first loop after action 1 and brings the new one after
  // action 2. It is used up here, and the new sound stays for later rests.
  if (idle_sound_next && idle_sound_next->action == curr_action) {
    idle_sound = std::move(idle_sound_next->path);
    idle_sound_next.reset();
  }
  // The flag is set even when there is no sound to loop.
  if (std::exchange(curr_idle_play, true) || idle_sound.empty()) return;
  sndPlay(fmt::format("{}{}", sounds_folder, idle_sound), {.loop = true});
}

bool ClipController::finish() {
  if (std::exchange(finished_, true)) return false;
  for (ClipLayer& layer : world().all<ClipLayer>()) layer.hold_finished();
  return true;
}

bool ClipController::at_last_stage() {
  const auto& record = world().state<TrainsData>();
  // Stages count from 0, so the last of five is 4.
  return record.curr_stage == get_cnt_stages(world(), record.curr_building) - 1;
}

void ClipController::end_in_town() {
  remove_label(world());
  room_goto_ext_i(rm_main_menu);
  sd(world(), "finish TRAINSSSSSSSSSSS PROSTO");
}

void ClipController::show_hint() {
  // A hint makes sense only when a tap would do something, so during an action the timer just
  // tries again a second later.
  if (!resting()) return hint_timer.start(seconds(look_again));
  helper_click(world(), clip_centre);
  hint_timer.start(seconds(hint_again + afk_time_help));
}

void ClipController::speak_opening() { voice_start_gm(world(), OpeningLine::build); }

// --- The choice ---

void ClipControllerPicker::on_create() {
  TrainsData& record = world().state<TrainsData>();
  // Episodes come before the demonstration, even on a first run, and that choice leaves the
  // first-run mark untouched here.
  if (is_gbuild_int_stage(record.curr_building, record.curr_stage) && switches().enable_interactive_video) {
    create<EpisodeClip>(controller_start);
  } else if (record.first_run(RailwayGame::station_building) && lt_access(world())) {
    create<DemonstratedClip>(controller_start);
  } else {
    // Reached on a first run only when lt_access refuses the demonstration; the run is then marked
    // as over, and the plain clip plays.
    if (record.first_run(RailwayGame::station_building)) record.end_first_run(RailwayGame::station_building);
    create<PlainClip>(controller_start);
  }
}

}  // namespace wf::station
