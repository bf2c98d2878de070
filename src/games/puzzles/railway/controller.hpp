#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/common/parts_bar.hpp"
#include "games/puzzles/layout_row.hpp"
#include "games/puzzles/railway/background.hpp"
#include "games/puzzles/railway/contour.hpp"
#include "games/puzzles/railway/part.hpp"
#include "games/puzzles/railway/vehicle.hpp"
#include "services/analytics/time_spent.hpp"

namespace wf::railway_puzzle {

/// The railway's vehicle puzzle, which opens each stage of a station: the child drags the vehicle's parts from the
/// bar onto the pieces of its contour. Then the driver, if it has one, walks up and climbs aboard, the vehicle sets
/// off and the railway goes on to its next game.
///
/// On the first run it is a light tutor: after the opening line a hand takes the top part to its piece for the child,
/// and spoken hints follow. Otherwise a silent hint comes whenever the child has let nothing go for a while.
class VehiclePuzzle final : public PuzzleBoard {
 public:
  static constexpr std::string_view known_as = "obj_puzzle_controll";

  static constexpr double controller_depth = 99;
  static constexpr double bar_width = 170;
  static constexpr double bar_item_slot_height = 160;  ///< the bar's pitch
  static constexpr double bar_item_height = 140;

  bool start_game_ad = false;  ///< ads were on as the game began
  bool finish_game = false;
  double bar_item_padding_top = 80;  ///< room for the banner above the bar
  int event_user_runs = 0;           ///< parts placed so far
  std::string machine_name;
  std::vector<puzzles::LayoutRow> layout_rows;
  bool edit = false;  ///< the layout editor is on
  bool tutor_mode = false;
  std::string create_voice_path_for_normal_hand_daze;  ///< the next tutor hint's line

  Ref<PuzzleVehicle> vehicle;
  Ref<Depot> background;

  /// The part that a hint shows: the one at the top of the bar.
  Ref<VehiclePart> hinted_part() const;
  /// Where that part goes: the last free piece of its kind.
  Ref<ContourPiece> target_of(const BarPart& part) const;

 private:
  // The parts' news.
  bool part_touched(BarPart& part) override;
  void part_taken(BarPart& part) override;
  void part_released(BarPart& part) override;
  void part_fits(BarPart& /*part*/) override {}
  void part_returned(BarPart& part) override;
  void part_placed(BarPart& part) override;

  void on_create() override;
  void on_key(Key key) override;

  void lay_out_pieces();
  void fill_bar();
  void finish();
  /// Sets the vehicle off once no driver is left walking.
  void wait_for_driver();
  void driver_walks();
  void start_vehicle();

  // Hints and the light tutor.
  void decide_tutor();
  void speak_start();
  void start_voice_spoken();
  void tutor_after_placement();
  void rearm_hints();
  void show_idle_hint();
  void show_tutor_hint();
  void next_tutor_line();

  Ref<PartsBar> bar;
  Ref<obj_time_spent> pzl_time_spent;
  Timer until_driver_gone{this, &VehiclePuzzle::wait_for_driver};
  Timer idle_hint{this, &VehiclePuzzle::show_idle_hint};
  Timer tutor_hint{this, &VehiclePuzzle::show_tutor_hint};
  Timer start_voice{this, &VehiclePuzzle::speak_start};
};

}  // namespace wf::railway_puzzle
