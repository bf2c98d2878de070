#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/progress/island.hpp"
#include "games/common/puzzle/bar_puzzle.hpp"
#include "games/puzzles/island/boat.hpp"
#include "games/puzzles/island/part.hpp"
#include "games/puzzles/layout_row.hpp"

namespace wf::island_puzzle {

/// A slot on a boat's outline, as big as the boat is shown.
class IslandSlot final : public PartSlot {
 public:
  IslandSlot(int kind, Sprite outline, double scale) : PartSlot(kind, std::move(outline)) { this->scale = both(scale); }
  bool shown = true;

 private:
  void on_draw(Canvas& canvas) override {
    if (shown) draw_self(canvas);
  }
};

/// The first game of every island stage: the stage's boat, or two boats, stand on lifts in the dock as outlines, and
/// the child drags their parts from the dark bar at the left into place. Then the lifts sink, the boats swim out to
/// the right, and once all are out the island goes on to fuelling.
///
/// The first time, a hand carries the part at the top of the bar into its place; later a hand shows the way whenever
/// the child has been idle a while. A boat's part lying under the banner's corner switches the banner off for good on
/// that stage.
class DockPuzzle : public PuzzleBoard {
 public:
  static constexpr double bar_pitch = 166;
  static constexpr double bar_x = 90;
  static constexpr double bar_width = 185;

  /// One boat of the puzzle, as it is set up.
  struct Boat {
    std::string name;  ///< the boat's key
    std::string key;   ///< of its pictures and layout: the name and its suffix
    Vec2 pos;
    double scale = 1;
    Vec2 lift_pos;
    double lift_depth = 15;
    double depth = 14;
    /// Of its outline and its slots: the back boat's stand a shade darker, so that the two boats read apart.
    Colour tint = colours::white;
    Sprite skeleton;
    Sprite contour;
    Vec2 contour_centre;
    std::vector<puzzles::LayoutRow> rows;
    Ref<DockBoat> boat;
    Ref<DockLift> lift;
  };
  /// A row of the bar, in its order.
  struct Entry {
    int boat;
    puzzles::LayoutRow row;
    Ref<IslandSlot> slot;
  };

  bool dev_mode = false;  ///< the layout editor is on
  bool tutorial = false;
  bool tutor_placed = true;
  int placed_cnt = 0;
  int out_boat = 0;
  double x_bar = bar_width;
  bool finished = false;
  std::vector<Boat> boats;
  std::vector<Entry> el_ds;
  std::vector<Vec2> check_banner_list;

  /// Where a row's part goes on its boat.
  Vec2 slot_place(int boat, const puzzles::LayoutRow& row) const;
  /// The part that the next hint would show, and where it goes; empty when no hint would come.
  std::pair<Ref<IslandPart>, Vec2> hint_choice();

 protected:
  virtual void set_up_boats() = 0;
  virtual void set_up_scenery() = 0;
  /// Which tutorial this form plays, and whether it is due now.
  virtual IslandTutorial own_tutorial() const = 0;
  virtual bool tutorial_due() = 0;
  /// The boats whose slots are looked at for the banner.
  virtual bool banner_boat(int boat) const = 0;
  /// How the lifts fade out below, if they do.
  virtual std::optional<DockLift::Fade> lift_fade() const { return std::nullopt; }
  virtual void start_editor() {}

  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_key(Key key) override;

  void measure(Boat& boat, Vec2 measured_at, double correction = 0);

 private:
  bool part_touched(BarPart& part) override;
  void part_taken(BarPart& part) override;
  void part_released(BarPart& part) override;
  void part_fits(BarPart& part) override;
  void part_returned(BarPart& /*part*/) override {}
  void part_placed(BarPart& part) override;

  void fill_bar();
  void check_banner();
  void finish();
  void boat_out();

  void arm_first_hint();
  void rearm_hints();
  void show_hint();
  void show_hint_for(const Ref<IslandPart>& part, Vec2 target, bool carry, bool call_back);

  Timer start_hints{this, &DockPuzzle::arm_first_hint};
  Timer hint{this, &DockPuzzle::show_hint};
};

/// One boat, on the dock's lift.
class SingleDockPuzzle final : public DockPuzzle {
 public:
  static constexpr std::string_view known_as = "obj_island_pzl_controller";

  std::string layout_suffix;  ///< a suffix of the layout's key, which only the editor sets

 private:
  void set_up_boats() override;
  void set_up_scenery() override;
  IslandTutorial own_tutorial() const override { return IslandTutorial::puzzle; }
  bool tutorial_due() override;
  bool banner_boat(int /*boat*/) const override { return true; }
  void start_editor() override;
};

/// Two boats at once, one in front and one behind it, from one mixed bar.
class DoubleDockPuzzle final : public DockPuzzle {
 public:
  static constexpr std::string_view known_as = "island_obj_d_pzl_controller";

 private:
  void set_up_boats() override;
  void set_up_scenery() override;
  IslandTutorial own_tutorial() const override { return IslandTutorial::double_puzzle; }
  bool tutorial_due() override;
  bool banner_boat(int boat) const override { return boat == 1; }
  /// The lifts stand in the open sea, not in a dock.
  std::optional<DockLift::Fade> lift_fade() const override { return DockLift::Fade{}; }
  void start_editor() override;
};

}  // namespace wf::island_puzzle
