#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/game_object.hpp"
#include "games/puzzles/final_train/sets.hpp"

namespace wf::final_train {

class TrainPuzzle;

/// The train in the depot. It is not seen until its first car is in; each car that comes in starts the next step, in
/// which the train shows its new car, moves up and stops for the next, whose slot then appears.
class AssembledTrain final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_pzl_poezd_transport";

  explicit AssembledTrain(Ref<TrainPuzzle> puzzle) : puzzle(std::move(puzzle)) {}

  const TrainSet* set = nullptr;
  std::deque<std::string> action_list;  ///< the steps still to come, in order
  bool init = false;
  bool animation_pause = true;  ///< waiting for its first car: not drawn
  bool test_visible = false;    ///< draws it even then, for developers

  /// Takes the set of the controller's train, stands still in its first step and offers its first car.
  void set_up();
  /// The cars of the step under way are all in: it starts.
  void start_armed_step();
  /// The number of the step armed or under way, from 1.
  int step() const { return step_; }
  /// The top of what will stand between those x once the step under way has ended, where the train waits for its
  /// next cars. None when nothing of it will stand there, or it is not seen yet.
  std::optional<double> standing_top(double left, double right) const;

 private:
  void on_animation_end() override;
  void on_key(Key key) override;
  void on_draw(Canvas& canvas) override;

  void begin_step();
  void end_step();
  void offer_cars(int step);
  void show_slots(int step);
  /// The cars of that step, counted from 0 in the order of the set.
  std::pair<int, int> cars_of(int step) const;

  Ref<TrainPuzzle> puzzle;
  int step_ = 1;
};

}  // namespace wf::final_train
