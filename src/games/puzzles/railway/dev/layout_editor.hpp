#pragma once

#include "core/touch/touchable.hpp"
#include "games/puzzles/railway/contour.hpp"

namespace wf::railway_puzzle {

class VehiclePuzzle;

/// For developers, with Shift held as the puzzle starts: the pieces of the contour can be dragged, nudged a pixel with
/// the arrow keys and given a depth of 0 to -7 with the digit keys. Ctrl shows them all whole, or as outlines with the
/// chosen one in red and its depth; F7 hides or shows the vehicle's contour. Enter writes their places and depths
/// into the vehicle's rig, which the next bake cuts anew.
class LayoutEditor final : public mtObj {
 public:
  explicit LayoutEditor(Ref<VehiclePuzzle> puzzle) : puzzle(std::move(puzzle)) {}

  Ref<ContourPiece> selected;
  bool show_full = false;

 private:
  void on_create() override;
  void on_global_press() override;
  void on_step() override;
  void on_release() override { dragging = false; }
  void on_key(Key key) override;
  void on_draw_end(Canvas& canvas) override;

  void select(Ref<ContourPiece> piece);
  void show_pieces();
  void write_rig();

  Ref<VehiclePuzzle> puzzle;
  bool dragging = false;
  Vec2 grab;
};

}  // namespace wf::railway_puzzle
