/*
 * Plays a queue of actions on a hand, one frame's progress at a time, and destroys the hand when
 * the queue runs out. A step works on the running action and, once that is finished, takes the
 * next from the front, which first acts a frame later. Fill the list before setting `run_hand`,
 * since a running hand with nothing to do is destroyed. The watchers live in the world's state, so
 * one registration can serve many hands.
 */
#include "core/hints/scripted_hand.hpp"

#include <vector>

#include "core/hints/hand_picture.hpp"
#include "core/tweens/easing.hpp"

namespace wf {
namespace {

constexpr double hand_depth = -999;
constexpr double scale_def = 0.9;
constexpr double scale_pressed = 0.8;
constexpr double scale_release = 0.85;
constexpr double scale_spd = 0.02;
constexpr double alpha_spd = 0.1;
constexpr double speed_step = 0.5;
constexpr double full_move_speed = 100;
constexpr double arrival_distance = 2;

struct HandWatchers {
  std::vector<Callback> callbacks;
};

}  // namespace

void obj_hand_tr::on_create() {
  dress_as_hand(*this);
  scale = both(scale_def);
  depth = hand_depth;
}

void obj_hand_tr::on_destroy() {
  // A copy, because a watcher may register another while it runs, and that changes the list being
  // walked.
  const auto watchers = world().state<HandWatchers>().callbacks;
  for (const Callback& watcher : watchers) watcher();
}

void obj_hand_tr::on_room_end() {
  if (!world().room_kept) destroy();
}

void obj_hand_tr::on_step() {
  if (id_hand_act && act(*id_hand_act)) id_hand_act.reset();
  if (id_hand_act || !run_hand) return;
  if (action_list.empty()) {
    run_hand = false;
    return destroy();
  }
  id_hand_act = action_list.front();
  action_list.pop_front();
}

bool obj_hand_tr::act(HandAction action) {
  switch (action) {
    case HandAction::fade_out: return fade_to(0, alpha_spd / 3);
    case HandAction::fade_in: return fade_to(1, alpha_spd);
    case HandAction::press: figure.frame = hand_pressing; return squeeze_to(scale_pressed, scale_spd);
    case HandAction::release:
      path_done = true;
      figure.frame = hand_open;
      return squeeze_to(scale_release, scale_spd / 2);
    case HandAction::move: return glide();
    case HandAction::show_at_once: alpha = 1; break;
  }
  return true;
}

// Compares the value from before the step, so the frame that reaches the goal still answers false
// and the next one finishes the action.
bool obj_hand_tr::fade_to(double goal, double step) {
  return std::exchange(alpha, approach(alpha, goal, step)) == goal;
}

bool obj_hand_tr::squeeze_to(double goal, double step) {
  return std::exchange(scale, both(approach(scale.x, goal, step))).x == goal;
}

bool obj_hand_tr::glide() {
  // The first frame of a first move has 1.5 of 100, a share of 0.015 before easing; the clamp is
  // reached after 198 frames.
  spd_var_for_move += speed_step;
  // The share is of the way that is left, so the hand starts slowly and also slows into its target.
  pos = lerp(pos, target, easeSmooth(clamp01(spd_var_for_move / full_move_speed)));
  return distance(pos, target) < arrival_distance;
}

void when_scripted_hand_goes(World& world, Callback callback) {
  auto& watchers = world.state<HandWatchers>().callbacks;
  std::erase_if(watchers, [](const Callback& watcher) { return !watcher; });
  watchers.push_back(std::move(callback));
}

}  // namespace wf
