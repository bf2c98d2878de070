#pragma once

#include <span>

#include "games/common/parts_bar.hpp"
#include "games/puzzles/layout_row.hpp"
#include "games/puzzles/town/hints.hpp"
#include "games/puzzles/town/vehicle.hpp"

namespace wf::puzzles {

/// The town's assembly hall. The child drags a vehicle's parts from the bar on the left onto its contour; then the
/// lift sinks and the vehicle drives off.
class TownPuzzle final : public PuzzleBoard {
 public:
  static constexpr std::string_view known_as = "obj_puzle_controll";

  Ref<TownPuzzleHints> help_controller;

 private:
  bool parts_free() const override { return !help_controller->is_tutorial; }
  void part_taken(BarPart& part) override { help_controller->drag_begins(part); }
  void part_released(BarPart&) override { help_controller->released(); }
  void part_fits(BarPart&) override { help_controller->end_tutorial_for_good(); }
  void part_returned(BarPart&) override { help_controller->part_returned(); }
  /// Closes the gap that the part has left in the bar.
  void part_placed(BarPart& part) override;

  void on_create() override;
  void on_draw(Canvas& canvas) override;
  void on_room_end() override;

  Sprite picture(std::string_view kind, std::size_t number) const;
  void lay_out_slots(std::span<const LayoutRow> by_picture);
  void fill_bar(std::span<const LayoutRow> by_picture);
  double bar_spacing() const;
  void finish();

  Ref<LiftedVehicle> vehicle;
  Ref<PartsBar> bar;
  Timer until_finish{this, &TownPuzzle::finish};
};

}  // namespace wf::puzzles
