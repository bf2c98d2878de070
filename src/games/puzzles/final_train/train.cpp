/*
 * Runs the train through its steps, each an animation that waits for its cars. set_up arms step 1;
 * when the bar's last car is placed, the controller calls start_armed_step, which plays the step
 * and already offers the cars of the next. The end of the animation shows their slots and arms
 * that step. After the last step the game moves on and the train destroys itself.
 */
#include "games/puzzles/final_train/train.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "campaigns/railway/router.hpp"
#include "games/puzzles/final_train/controller.hpp"

namespace wf::final_train {
namespace {

std::string step_name(int step) { return fmt::format("action_{}", step); }

}  // namespace

void AssembledTrain::set_up() {
  set = train_set(world(), puzzle->machine_name);
  figure.play(step_name(1));
  figure.frame = 0;
  figure.speed = 0;
  // From here on the list holds the steps after step_, so an empty list means that step_ is the
  // last. Without a set it stays empty from the start.
  for (int step = 2; set && step <= set->steps(); ++step) action_list.push_back(step_name(step));
  init = true;
  offer_cars(1);
  show_slots(1);
}

// The end is one past the last car: with 2, 1 and 3 cars in the steps, step 3 gives {3, 6}. A step
// out of range gives an empty span, so the last step can ask for the cars after it.
std::pair<int, int> AssembledTrain::cars_of(int step) const {
  if (!set || step < 1 || step > set->steps()) return {0, 0};
  int first = 0;
  for (int earlier = 0; earlier < step - 1; ++earlier) first += set->cars_in_step[static_cast<std::size_t>(earlier)];
  return {first, first + set->cars_in_step[static_cast<std::size_t>(step - 1)]};
}

void AssembledTrain::offer_cars(int step) {
  const auto [first, end] = cars_of(step);
  std::vector<Ref<TrainCar>> offered;
  for (int car = first; car < end; ++car) {
    const CarPlace& place = set->cars[static_cast<std::size_t>(car)];
    offered.push_back(create_bar_car(world(), puzzle, place, {puzzle->bar_x(), place.bar_y}));
  }
  // Called even with no cars, since the bar's shade must still follow the train.
  puzzle->lay_out_bar(offered);
}

std::optional<double> AssembledTrain::standing_top(double left, double right) const {
  if (animation_pause) return std::nullopt;
  // It stops in the first frame of the step that comes next, or, after the last, in the last frame of this one.
  Figure standing = figure;
  // Played on a copy, so the train on show keeps its own animation and frame.
  if (action_list.empty() || !standing.play(action_list.front())) standing.hold_last_frame();
  std::optional<double> top;
  for (const Rect& piece : standing.piece_boxes(placement())) {
    // y grows downwards, so the smallest top is the highest piece. A piece that only touches an
    // edge of the span does not count.
    if (piece.right > left && piece.left < right) top = std::min(top.value_or(piece.top), piece.top);
  }
  return top;
}

void AssembledTrain::show_slots(int step) {
  const auto [first, end] = cars_of(step);
  for (int car = first; car < end; ++car) {
    const CarPlace& place = set->cars[static_cast<std::size_t>(car)];
    create_car_slot(world(), place, place.at);
  }
}

void AssembledTrain::start_armed_step() {
  if (figure.speed != 0 && !animation_pause) return;  // a step is under way already
  // Must be cleared before begin_step: the layout of the next cars asks standing_top, which gives
  // nothing while it is set.
  animation_pause = false;
  begin_step();
  figure.speed = 1;
  // A train without its art has no animation to wait for.
  if (!figure.has_animation(step_name(step_))) on_animation_end();
}

void AssembledTrain::begin_step() {
  world().destroy_all<CarSlot>();
  figure.set_skin(std::to_string(step_));
  // Comes before offer_cars, because in the last step standing_top takes the last frame of the
  // animation now playing.
  figure.play(step_name(step_));
  offer_cars(step_ + 1);
  if (set) sndPlay(fmt::format("trains_game/sounds/{}{}", set->str_snd, step_));
  if (action_list.empty()) puzzle->finish();
}

void AssembledTrain::end_step() {
  railway_puzzle::set_parts_active(world(), true);
  if (step_ == 1) voicePlay("help/ph_continue_3");
  show_slots(step_ + 1);
}

void AssembledTrain::on_animation_end() {
  if (!init || animation_pause) return;
  if (action_list.empty()) {
    figure.speed = 0;
    next_game_trains(world());
    return destroy();
  }
  sndPlay("trains_game/sounds/empty_snd");
  // Must run before step_ goes up, as it shows the slots of step_ + 1, whose cars begin_step has
  // offered.
  end_step();
  ++step_;
  figure.play(action_list.front());
  action_list.pop_front();
  figure.frame = 0;
  figure.speed = 0;
  railway_puzzle::set_parts_active(world(), true);
}

void AssembledTrain::on_key(Key key) {
  if (key == Key::f6) start_armed_step();
  if (key == Key::f7) test_visible = !test_visible;
}

void AssembledTrain::on_draw(Canvas& canvas) {
  if (!animation_pause || test_visible) draw_self(canvas);
}

}  // namespace wf::final_train
