/*
 * Plays one layer of the building scene. A backdrop plays a single animation, while the other
 * roles wait on a first frame until start() and then alternate between an action and an idle. The
 * control layer's idle decides when all layers move to their next step, and the end of its last
 * action is reported to the construction.
 */
#include "games/greenhouse/building/layer.hpp"

#include <fmt/core.h>

#include "core/helpers/values.hpp"

namespace wf::greenhouse {
namespace {

using Role = LayerPlan::Role;

constexpr double layer_scale = 100.0 / 99;
constexpr double least_rest_seconds = 1;

std::string action(int step) { return fmt::format("action_{}", step); }
std::string idle(int step) { return fmt::format("idle_{}", step); }

/// The steps for which the skeleton has an action.
std::vector<int> action_steps(const Figure& figure, const std::string& prefix) {
  std::vector<int> steps;
  for (const std::string_view name : figure.animations()) {
    // The prefix is cut off before the number is read, so that digits in it, as in "T3_5_", are
    // not part of what is parsed.
    if (name.starts_with(prefix + "action_")) steps.push_back(static_cast<int>(safe_real(name.substr(prefix.size()))));
  }
  return steps;
}

}  // namespace

void obj_g4_entity::on_create() {
  set_sprite(loadSprite(fmt::format("green_house/building/{}.json", plan.skeleton), plan.skeleton));
  scale = both(layer_scale);
  if (plan.role == Role::backdrop) {
    moving = figure.play(plan.animation);
    if (plan.complete) stand_still();
    return;
  }
  figure.speed = 0;
  const std::vector<int> steps = action_steps(figure, plan.prefix);
  // Leaves last_step at 0, by which ends_stage() knows that a control layer has nothing to play.
  if (steps.empty()) return;
  last_step = std::ranges::max(steps);
  figure.play(plan.prefix + action(std::ranges::min(steps)));
}

void obj_g4_entity::start() {
  // A layer without an action for this step carries on with what it was doing.
  if (plan.role != Role::backdrop && play(action(step))) idling = false;
}

bool obj_g4_entity::play(const std::string& part) {
  if (!figure.play(plan.prefix + part)) return false;
  figure.speed = 1;
  moving = true;
  if (!plan.sounds.empty()) snd(plan.sounds + part);
  return true;
}

void obj_g4_entity::on_animation_end() {
  if (plan.role == Role::backdrop) {
    if (!plan.loop) stand_still();
    if (plan.trig) report();
    return;
  }
  if (!idling) return end_action();
  // Moves on only at the end of an idle. If a looping idle lasts 0.4 seconds, the ends at 0.4 and
  // 0.8 are passed over and the one at 1.2 is taken.
  if (plan.role != Role::control || least_rest.running()) return;
  for (obj_g4_entity& layer : world().all<obj_g4_entity>()) {
    ++layer.step;
    layer.start();
  }
}

void obj_g4_entity::end_action() {
  const bool stage_over = plan.role == Role::control && step == last_step;
  // The last action of the control layer has no idle after it; it holds its last frame and
  // reports.
  idling = !stage_over && play(idle(step));
  if (idling) return least_rest.start(seconds(least_rest_seconds));
  stand_still();
  if (stage_over) report();
}

void obj_g4_entity::stand_still() {
  moving = false;
  figure.hold_last_frame();
}

}  // namespace wf::greenhouse
