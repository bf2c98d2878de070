/*
 * Shows a hint hand that presses, then clicks or drags something along a way, and finally lifts
 * and fades. on_step handles the gradual phases, while timers and the end of the path move it from
 * one phase to the next. Events such as click_ev and drop_ev tell the owner how far the hint has
 * got. A carried object follows a path of its own beside the hand, so whatever ends the drag must
 * stop both.
 */
#include "campaigns/island/hint_hand.hpp"

#include <algorithm>

#include "core/hints/hand_picture.hpp"

namespace wf {
namespace {

constexpr double fade_step = 0.1;
constexpr double squeeze_step = 0.05;
constexpr double pressed_scale = 0.9;
// Repeated steps of 0.05 or 0.1 do not add up exactly: taking 0.1 from 1 ten times leaves about
// 1.4e-16, not 0. The comparisons allow this much, or a phase could last a step too long.
constexpr double tiny = 1e-9;
constexpr int tap_frames = 10;
constexpr int lift_without_way = 15;

// The way's speed, as shares of `path_speed`: slow off the mark, quick in the middle, slowest at the end.
constexpr double start_pace = 0.5;
constexpr double via_pace = 0.7;
constexpr double middle_pace = 1;
constexpr double end_pace = 0.4;
// Of the way, while the carried thing is drawn right behind the hand.
constexpr double carried_close_from = 0.1;
constexpr double carried_close_to = 0.9;

}  // namespace

void island_obj_hnd::on_create() {
  dress_as_hand(*this);
  alpha = 1;
  double front = 0;
  for (const Instance& other : world().all<Instance>()) {
    // Lower depths are in front, so the hand goes one below the lowest visible one: -120 gives
    // -121. The search begins at 0, which makes -1 the hindmost result.
    if (other.visible && &other != this) front = std::min(front, other.depth);
  }
  depth = front - 1;
  until_press.start(1);
}

void island_obj_hnd::on_step() {
  switch (phase) {
    case Phase::waiting:
    case Phase::pressed: return;
    case Phase::pressing:
      if (alpha < 1) {
        alpha = std::min(1.0, alpha + fade_step);
        return;
      }
      figure.frame = hand_pressing;
      // From a scale of 1 this takes two steps, 0.95 and 0.9, and the step after that moves on to
      // `pressed`.
      if (scale.x > pressed_scale + tiny) {
        scale -= Vec2{squeeze_step, squeeze_step};
      } else {
        phase = Phase::pressed;
        until_act.start(1);
      }
      return;
    case Phase::dragging: {
      const Journey* way = journey();
      if (!way || !change_drug_depth || !drug_obj) return;
      if (way->progress >= carried_close_from && way->progress <= carried_close_to) drug_obj->depth = depth + 1;
      return;
    }
    case Phase::lifting:
      figure.frame = hand_open;
      scale += Vec2{squeeze_step, squeeze_step};
      if (scale.x < 1 - tiny) return;
      scale = {1, 1};
      // Changed before the callback runs, so the owner's code finds the hand restored to full size
      // and already fading.
      phase = Phase::fading;
      callback_ev();
      return;
    case Phase::fading:
      alpha -= fade_step;
      if (alpha <= tiny) destroy();
      return;
  }
}

void island_obj_hnd::act() {
  if (type == Type::click) {
    click_ev();
    return until_lift.start(tap_frames);
  }
  start_drag();
}

void island_obj_hnd::start_drag() {
  phase = Phase::dragging;
  // A drag with neither a path nor an end has nowhere to go: the hand just stays pressed for a
  // while and lifts.
  if (!path && !end_point) return until_lift.start(lift_without_way);
  if (!path) {
    // From (0, 0) to (100, 0) the points are (0, 0), (1, 0), (50, 0) and (100, 0). With
    // `two_point` at (40, 60), that point comes third and the middle is taken between it and the
    // end, at (70, 30).
    std::vector<Waypoint> points{{pos, start_pace}, {pos + Vec2{1, 0}, start_pace}};
    if (two_point) {
      points.push_back({*two_point, via_pace});
      points.push_back({(*two_point + *end_point) / 2, middle_pace});
    } else {
      points.push_back({(pos + *end_point) / 2, middle_pace});
    }
    points.push_back({*end_point, end_pace});
    path = Path(std::move(points));
  }
  follow(*path, path_speed, [this] { arrive(); });
  if (drug_obj) {
    // The carried object gets the same way begun from its own position, so it keeps its offset
    // from the hand instead of jumping to it.
    drug_obj->follow(path->starting_at(drug_obj->pos), path_speed);
    start_path_ev();
  }
}

void island_obj_hnd::arrive() {
  // Stopped before drop_ev, so that the owner's code can place the object without the path moving
  // it again.
  if (drug_obj) drug_obj->stop_following();
  drop_ev();
  until_lift.start(1);
}

void island_obj_hnd::dismiss() {
  const bool away = !end_point || (pos.x != end_point->x && pos.y != end_point->y);
  if (!away) return;
  // The object's path does not depend on the hand, so it would travel on after the hand is gone.
  if (drug_obj) drug_obj->stop_following();
  destroy();
}

}  // namespace wf
