/*
 * Runs a clip that hands over to an episode and then takes the scene back. When the master layer
 * ends the action in action_stop_name, action_finished() hides the layers and starts the episode;
 * episode_ended() removes the episode and plays action_next_interactive. The flag disable joins
 * the two: each flips it, and while it is set, taps, hints and completion are held off. A lever
 * stage makes one such turn, a piece stage two, with the names moved on in between.
 */
#include "games/station/interactive/controller.hpp"

#include <fmt/core.h>

#include "campaigns/railway/router.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/trains_data.hpp"
#include "games/station/interactive/builder.hpp"
#include "games/station/interactive/lever.hpp"
#include "games/station/interactive/piece.hpp"

namespace wf::station {
namespace {

constexpr int wizard = 1;
constexpr int interactive_stages = 8;
constexpr double clip_depth = 10;
constexpr double resumed_speed = 1.2;
constexpr Vec2 clip_centre{512, 288};
// In seconds.
constexpr double hint_again = 5;
constexpr double look_again = 1;
constexpr double first_tutor_tick = 1;

/// The slot of the bag on the first stage's trolley, which that stage never shows.
constexpr std::string_view hidden_bag = "bag_close1_shape_1";

struct Episode {
  std::string_view type;
  std::string_view stop;
  std::string_view next;
};

constexpr Episode lever_to_the_end{"richag", "action_1", "action_3"};
constexpr Episode two_pieces{"puzle", "action_1", "action_2"};
constexpr Episode lever{"richag", "action_1", "action_2"};
constexpr Episode episodes[interactive_stages] = {lever_to_the_end, two_pieces, two_pieces, two_pieces,
                                                  two_pieces,       lever,      lever,      two_pieces};

}  // namespace

bool is_gbuild_int_stage(int building, int stage) {
  // A true result also means that stage is a valid index into episodes, which the functions below
  // rely on.
  return building == wizard && stage >= 0 && stage < interactive_stages;
}

bool get_data_interactive(EpisodeClip& controller, int building, int stage) {
  if (!is_gbuild_int_stage(building, stage)) return false;
  const Episode& episode = episodes[stage];
  controller.episode_kind = episode.type;
  controller.action_stop_name = episode.stop;
  controller.action_next_interactive = episode.next;
  return true;
}

void after_interactive_rolic(EpisodeClip& controller, int building, int stage) {
  if (!is_gbuild_int_stage(building, stage) || episodes[stage].type != two_pieces.type) return;
  // After the first episode the pair action_1, action_2 becomes action_2, action_3. The second
  // call finds action_3 and changes nothing, so no third episode is set up.
  if (controller.action_next_interactive != "action_2") return;
  controller.action_stop_name = "action_2";
  controller.action_next_interactive = "action_3";
}

bool get_data_interactive_second(World& world, int building, int stage) {
  if (building != wizard || (stage != 0 && stage != 1)) return false;
  if (stage == 1) {
    for (ClipLayer& layer : world.all<ClipLayer>()) layer.figure.set_slot_colour(hidden_bag, colours::white, 0);
  }
  return true;
}

// --- A layer ---

void EpisodeClipLayer::on_animation_end() {
  const std::string ended(figure.animation());
  const auto controller = world().find<EpisodeClip>();
  // Leaves before curr_anim_stage is raised and the layer put to rest, as the end of this action
  // is the start of an episode.
  if (controller && ended == controller->action_stop_name) return report_action();
  if (ended.find("action_") == std::string::npos) return;
  curr_anim_stage = action_number(ended);
  rest_after(ended);
  report_action();
}

// --- The controller ---

void EpisodeClip::on_create() {
  depth = clip_depth;
  cover_view();
  hint_timer.start(seconds(afk_time_help));
  const auto& record = world().state<TrainsData>();
  // The stop's name has to be known before the layers run, and the layers have to exist before
  // get_data_interactive_second() colours a slot in them, hence one call on each side of
  // start_clip().
  get_data_interactive(*this, record.curr_building, record.curr_stage);
  if (!start_clip(clip_depth)) return;
  get_data_interactive_second(world(), record.curr_building, record.curr_stage);
  start_voice_timer.start(1);
  pzl_time_spent =
      time_spent_create(world(), anal_get_build_str(world()), anal_get_stage_str(world()), "level_4_preparation");
}

Ref<ClipLayer> EpisodeClip::make_layer(double layer_depth) {
  return create<EpisodeClipLayer>(clip_centre, layer_depth);
}

void EpisodeClip::speak_opening() {
  const std::string line = get_name_voice_buildstart(world()).value_or("");
  voicePlay(fmt::format("lets_build/{}", line),
            Callback{this, [this] {
                       voicePlay("help/ph_help_plant", Callback{this, &EpisodeClip::after_second_voice});
                     }});
}

void EpisodeClip::after_second_voice() {
  second_voice_start_end = true;
  // The tutor waits for the voice. An episode built before this moment gets its timer here; one
  // built later finds second_voice_start_end set and starts the timer in its own on_create().
  if (lever_light_tutor) {
    if (const auto lever = world().find<Lever>()) lever->tutor_timer.start(seconds(first_tutor_tick));
  } else if (piece_light_tutor) {
    for (ScenePiece& piece : world().all<ScenePiece>()) piece.tutor_timer.start(seconds(first_tutor_tick));
  }
}

void EpisodeClip::show_or_hide_layers() {
  // This is a toggle, so the callers test disable first; a second call in a row would undo the
  // first.
  disable = !disable;
  for (ClipLayer& layer : world().all<ClipLayer>()) {
    layer.visible = !disable;
    layer.figure.speed = disable ? 0 : 1;
  }
}

void EpisodeClip::action_finished() {
  if (finished() || !master_entity) return;
  const auto& record = world().state<TrainsData>();
  // The first layer to end the action that the clip stops after makes the stop; the others are too late for it.
  if (!disable && master_entity->figure.animation() == action_stop_name) {
    for (ClipLayer& layer : world().all<ClipLayer>()) layer.hold_finished();
    show_or_hide_layers();
    start_interactive_rolic(*this, record.curr_building, record.curr_stage);
  }
  if (disable) return;
  hint_timer.start(seconds(afk_time_help));
  if (master_entity->curr_anim_stage >= actions_count) return complete();
  rest();
}

void EpisodeClip::complete() {
  if (!finish()) return;
  TrainsData& record = world().state<TrainsData>();
  if (at_last_stage()) {
    record.set_json();
    return leave_last_stage();
  }
  pzl_time_spent.destroy();
  // Both flags are changed before set_json(), so that the call sees the new values.
  if (episode_kind == "richag") record.lever_light_tutor_due = false;
  if (episode_kind == "puzle") record.piece_light_tutor_due = false;
  record.set_json();
  next_game_trains(world());
}

void EpisodeClip::episode_ended() {
  if (!disable) return;
  world().destroy_all<EpisodeLayer>();
  world().destroy_all<ScenePiece>();
  world().destroy_all<LeverLayer>();
  show_or_hide_layers();
  for (ClipLayer& layer : world().all<ClipLayer>()) {
    // Played before after_interactive_rolic() renames the next action. The speed is set after
    // show_or_hide_layers(), which has just put it to 1.
    layer.figure.play(action_next_interactive);
    layer.figure.speed = resumed_speed;
  }
  const auto& record = world().state<TrainsData>();
  after_interactive_rolic(*this, record.curr_building, record.curr_stage);
  lever_light_tutor = false;
  piece_light_tutor = false;
}

void EpisodeClip::show_hint() {
  // The timer is not restarted during an episode; action_finished() starts it again when an action
  // ends outside one.
  if (disable) return;
  if (!resting()) return hint_timer.start(seconds(look_again));
  helper_click(world(), clip_centre);
  hint_timer.start(seconds(hint_again + afk_time_help));
}

}  // namespace wf::station
