/*
 * Lets a lever drive a film one frame at a time between fixed frames. A LeverLayer plays until its
 * next stop, freezes and registers with the Lever, which then steps the waiting layers according
 * to push. At the continue frame Lever::pass_stop() lets them run again and drops that stop from
 * their lists. The first layer leads: its frame decides when a stop is passed, and the end of its
 * animation ends the episode.
 */
#include "games/station/interactive/lever.hpp"

#include <array>

#include "core/helpers/log.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/trains_data.hpp"
#include "games/station/interactive/controller.hpp"

namespace wf::station {
namespace {

constexpr int wizard = 1;
constexpr double hint_reach = 90;
constexpr double hint_extra = 2;  // seconds more between the lever's own hints than the tutor's

constexpr std::array<std::string_view, 3> hints_at_rest{"ph_help_plant", "ph_continue_1", "ph_continue_4"};
constexpr std::array<std::string_view, 2> hints_while_held{"ph_help_plant", "ph_continue_3"};

Ref<EpisodeClip> controller_of(World& world) { return world.find<EpisodeClip>(); }

/// Says one of the lines, or nothing, as a coin falls.
template <std::size_t count>
void maybe_say(World& world, const std::array<std::string_view, count>& lines) {
  if (world.random().chance(0.5)) voicePlay(world, fmt::format("help/{}", world.random().pick(lines)));
}

}  // namespace

// The lists pair up by index and rise in turn: in stage 6 the film waits at 10, is driven to 71,
// plays to 156, is driven to 210 and runs out.
LeverStops lever_stops(int building, int stage) {
  if (building != wizard) return {};
  if (stage == 5) return {{1, 51, 99, 138, 209}, {38, 74, 118, 174, 248}};
  if (stage == 6) return {{10, 156}, {71, 210}};
  return {{1, 110, 185, 291}, {38, 148, 233, 342}};
}

// --- The layers ---

void LeverLayer::on_create() {
  const auto& record = world().state<TrainsData>();
  auto [stops, continues] = lever_stops(record.curr_building, record.curr_stage);
  pos_stop = std::move(stops);
  pos_continue = std::move(continues);
}

int LeverLayer::frame() const { return static_cast<int>(std::lround(figure.frame)); }

// Rounding first puts the figure on a whole frame, which the test for equality in Lever::drive()
// needs.
void LeverLayer::step_by(int frames) { figure.frame = frame() + frames; }

void LeverLayer::pass_stop() {
  under_lever = false;
  figure.speed = 1;
  if (!pos_stop.empty()) pos_stop.erase(pos_stop.begin());
  if (!pos_continue.empty()) pos_continue.erase(pos_continue.begin());
}

void LeverLayer::on_step() {
  if (pos_stop.empty() || under_lever || frame() < pos_stop.front()) return;
  figure.speed = 0;
  // Play can overshoot, so a layer found at 111 with its stop at 110 is set back to 110.
  figure.frame = pos_stop.front();
  under_lever = true;
  if (const auto lever = world().find<Lever>()) {
    make_known(*lever);
    lever->visible = true;
  }
}

void LeverLayer::make_known(Lever& lever) { lever.first_waiting = this; }
void SecondLeverLayer::make_known(Lever& lever) { lever.second_waiting = this; }
void ThirdLeverLayer::make_known(Lever& lever) { lever.third_waiting = this; }

void LeverLayer::on_animation_end() {
  if (const auto controller = controller_of(world())) controller->episode_ended();
}
void SecondLeverLayer::on_animation_end() { sd(world(), "anim_2_end"); }
void ThirdLeverLayer::on_animation_end() { sd(world(), "anim_3_end"); }

// --- The lever ---

void Lever::on_create() {
  spr_1 = loadSprite("trains_game/interactive/switch_1.png", "spr_richag_1");
  spr_2 = loadSprite("trains_game/interactive/switch_2.png", "spr_richag_2");
  set_sprite(spr_1);
  visible = false;
  const auto controller = controller_of(world());
  // While the tutor is due but the voice still speaks, neither timer starts here; the controller's
  // after_second_voice() starts the tutor's.
  if (!controller || !controller->lever_light_tutor) return hint_timer.start(seconds(time_pause_helper));
  if (controller->second_voice_start_end) tutor_timer.start(seconds(1));
}

void Lever::on_step() {
  // drive() works with the push found earlier. Below, a finger on the lever takes precedence over
  // the tutor.
  drive();
  if (md) {
    push = side_of_finger();
  } else if (tutor_push != 0) {
    push = tutor_push;
  }
}

void Lever::drive() {
  if (!first_waiting) return;
  const std::array known{first_waiting, second_waiting, third_waiting};
  // With driving_push at 1, a push of 1 gives a step on, and -1 a step back that halts at the
  // stop. With both at -1 the product is 1 again.
  const int drive = push * driving_push;
  for (const auto& layer : known) {
    if (!layer) continue;
    if (drive == 1) layer->step_by(1);
    if (drive == -1 && !layer->pos_stop.empty() && layer->frame() > layer->pos_stop.front()) layer->step_by(-1);
  }
  if (!first_waiting->pos_continue.empty() && first_waiting->frame() == first_waiting->pos_continue.front()) {
    pass_stop();
  }
}

void Lever::pass_stop() {
  // Kept because first_waiting is cleared below, while the last test still needs this layer's list
  // of stops.
  const Ref<LeverLayer> first = first_waiting;
  for (const auto& layer : {first_waiting, second_waiting, third_waiting}) {
    if (layer) layer->pass_stop();
  }
  first_waiting = {};
  push = 0;
  // Only a stop passed by the tutor's own push ends the tutor; one that the child passes leaves it
  // running.
  if (std::exchange(tutor_push, 0) != 0) {
    const auto controller = controller_of(world());
    if (controller && controller->lever_light_tutor) {
      controller->lever_light_tutor = false;
      TrainsData& record = world().state<TrainsData>();
      record.lever_light_tutor_due = false;
      record.set_json();
    }
    tutor_timer.stop();
    hint_timer.start(seconds(time_pause_helper));
  }
  // With no stops left the lever goes, and the film plays out to its end.
  if (first->pos_stop.empty()) return destroy();
  driving_push = -driving_push;
}

void Lever::on_press() {
  sd(world(), "richag klik");
  tutor_push = 0;
  helper_destroy(world());
  if (std::exchange(md, true)) return;
  push = side_of_finger();
}

void Lever::on_release() {
  md = false;
  push = 0;
}

void Lever::on_draw(Canvas& canvas) {
  if (push == 0) return canvas.draw(spr_1, pos, look());
  Look pushed = look();
  // One picture serves both sides, mirrored for the right.
  pushed.scale.x *= push == -1 ? -1 : 1;
  canvas.draw(spr_2, pos, pushed);
}

void Lever::show_drag_hint() { helper_dnd(world(), pos, pos + Vec2{driving_push == 1 ? -hint_reach : hint_reach, 0}); }

void Lever::give_hint() {
  // Started again before the tests, so a hint that is held back now gets another turn later.
  hint_timer.start(seconds(time_pause_helper + hint_extra));
  const auto controller = controller_of(world());
  if (!controller || !controller->second_voice_start_end || !first_waiting || md) return;
  show_drag_hint();
  maybe_say(world(), hints_at_rest);
}

void Lever::tutor() {
  tutor_timer.start(seconds(time_pause_helper));
  const auto controller = controller_of(world());
  if (!controller || !controller->second_voice_start_end || !first_waiting) return;
  show_drag_hint();
  if (md) return maybe_say(world(), hints_while_held);
  tutor_push = driving_push;
  maybe_say(world(), hints_at_rest);
}

}  // namespace wf::station
