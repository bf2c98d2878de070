/*
 * Runs a rescue or a log clearing as three action animations with a lever pull between them. The
 * end of an action leads to an idle animation and a visible lever; a finished pull hides the lever
 * and starts the next action, until the third one finishes the event. The acting flag tells action
 * from waiting, for the engine sound as well as for the animation callback.
 */
#include "games/city_games/lever_events/vehicle.hpp"

#include "games/city_games/ending.hpp"

namespace wf::city_games {
namespace {

constexpr double vehicle_depth = -1;
constexpr int last_stage = 2;

constexpr LeverStory cat_rescue{
    .vehicle = vehicles::aerial_platform,
    .offset = {50, 0},
    .act_animations = {"cat_action_0", "cat_action_1", "cat_action_2"},
    .idle_animations = {"cat_idle_0", "cat_idle_1"},
    .action_sfx = {"tmg_g14_aerial_platform_move", "tmg_g14_aerial_platform_action", "tmg_g14_aerial_platform_cat"},
    .engine = "tmg_g14_aerial_platform_engine",
};

constexpr LeverStory logs{
    .vehicle = vehicles::roof_crane,
    .offset = {},
    .act_animations = {"logs_action_0", "logs_action_1", "logs_action_2"},
    .idle_animations = {"logs_idle_0", "logs_idle_1"},
    .action_sfx = {"tmg_g41_roof_crane_move", "tmg_g41_roof_crane_capture", "tmg_g41_roof_crane_end"},
    .engine = "tmg_g41_roof_crane_engine",
};

}  // namespace

void obj_tracing_minigame_transport::on_create() {
  // Any room other than rm_rescue gets the logs story.
  story = world().in_room(rm_rescue) ? &cat_rescue : &logs;
  pos = world().room().size / 2 + story->offset;
  depth = vehicle_depth;
  set_sprite(get_transport_animation(world(), story->vehicle));

  controller = create<obj_tracing_controller>({}, 0, random().whole(1, simple_lever_ways));
  controller->on_lever_done = {this, [this] {
                                 controller->hide_lever();
                                 act();
                               }};
  controller->on_lever_gone = {this, &obj_tracing_minigame_transport::prepare_second_way};
  act();
}

void obj_tracing_minigame_transport::on_step() {
  if (!acting && !engine) engine = snd(story->engine);
}

void obj_tracing_minigame_transport::on_animation_end() {
  // An idle animation that ends must not advance the story.
  if (!acting) return;
  if (stage < last_stage) return wait_for_lever();
  figure.hold_last_frame();
  finish_event(world());
}

void obj_tracing_minigame_transport::act() {
  acting = true;
  engine.stop();
  if (play_or_finish(*this, story->act_animations.at(stage))) snd(story->action_sfx.at(stage));
}

void obj_tracing_minigame_transport::wait_for_lever() {
  acting = false;
  // The index grows after use: stage 0 waits in idle animation 0 and leaves stage at 1, the action
  // that the pull will start.
  figure.play(story->idle_animations.at(stage++));
  controller->show_lever();
  snd(lever_show_sound);
}

void obj_tracing_minigame_transport::prepare_second_way() {
  // The lever goes away after both pulls, but its way is replaced just once, after the first.
  if (std::exchange(second_stage, true)) return;
  controller->replace_way(random().whole(simple_lever_ways + 1, lever_ways));
}

}  // namespace wf::city_games
