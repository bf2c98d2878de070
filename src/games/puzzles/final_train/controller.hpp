#pragma once

#include <span>
#include <string>

#include "games/common/parts_bar.hpp"
#include "games/puzzles/final_train/car.hpp"
#include "games/puzzles/final_train/train.hpp"
#include "games/puzzles/railway/background.hpp"
#include "services/analytics/time_spent.hpp"

namespace wf::final_train {

/// On a station's last stage the child puts its whole train together, car by car: each car is dragged from the bar
/// onto its slot in the depot, where the train comes alive with it. After the last car the train drives off.
class TrainPuzzle final : public PuzzleBoard {
 public:
  static constexpr std::string_view known_as = "obj_puzzle_poezd_controll";

  static constexpr double controller_depth = 99;
  static constexpr double bar_width = 200;
  static constexpr double bar_item_height = 160;
  static constexpr double bar_item_slot_height = 200;  ///< how far the cars below move up when one leaves

  std::string machine_name;
  bool finish_game = false;
  int event_user_runs = 0;  ///< cars placed so far

  Ref<AssembledTrain> train;

  /// The last step has begun: the child is praised and the record saved.
  void finish();
  /// Where each car of the bar waits.
  double bar_x() const { return view().left + bar_width / 2; }
  /// The cars that a step offers wait at their heights in the bar, unless the train will stop under the bar; then
  /// they wait just over it, one above the other or, where that leaves them too little room, side by side in a bar
  /// as much wider, and the bar's shade ends midway between them and the train.
  void lay_out_bar(std::span<const Ref<TrainCar>> cars);
  /// Where the bar's shade ends as it comes to rest, below and to the right.
  double bar_bottom() const;
  double bar_right() const;

 private:
  bool part_touched(BarPart& part) override;
  void part_taken(BarPart& part) override;
  void part_released(BarPart& /*part*/) override {}
  void part_fits(BarPart& /*part*/) override {}
  void part_returned(BarPart& part) override;
  void part_placed(BarPart& part) override;

  void on_create() override;

  /// Lays the cars out over the train, one above the other or side by side, as large as the room there lets them
  /// be; gives the share of their full size at which they wait.
  double lay_out_cars(std::span<const Ref<TrainCar>> cars, bool side_by_side);
  void speak_start();
  void rearm_hint();
  void show_hint();

  Ref<PartsBar> bar;
  Ref<obj_time_spent> pzl_time_spent;
  Timer start_voice{this, &TrainPuzzle::speak_start};
  Timer idle_hint{this, &TrainPuzzle::show_hint};
};

}  // namespace wf::final_train
