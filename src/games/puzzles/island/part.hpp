#pragma once

#include "games/common/puzzle/bar_puzzle.hpp"

namespace wf::island_puzzle {

/// A part of a boat in the dock's bar. It fits a box of 176 x 118 there and grows to its boat's size over the first
/// 150 px that it is pulled out; a wide square, at least 150 px across, takes the finger in the bar, and its own
/// shape while it is held. Parts of the two boats of a double puzzle never fit each other's places, so each kind
/// counts the boat in: `kind_of`.
class IslandPart final : public BarPart {
 public:
  static constexpr Vec2 cell{176, 118};
  static constexpr double growing_distance = 150;

  IslandPart(Ref<PuzzleBoard> board, int boat, int ind, Sprite picture, double placed_depth, double full_scale);

  const int boat;  ///< 0 the front boat, 1 the back one
  const int picture_ind;
  const double full_scale;  ///< its boat's scale
  bool others_moved_up = false;

  /// The kind of a boat's part of that index.
  static int kind_of(int boat, int ind) { return boat * boat_kinds + ind; }
  /// Its scale as it is drawn now.
  double drawn_scale() const;

 private:
  static constexpr int boat_kinds = 100;

  void cue(Cue cue) override;
  void touch_in_bar() override;
  void keep_in_view() override;
  void on_room_start() override;
  void on_draw(Canvas& canvas) override;
  double island_bar_scale() const;
};

}  // namespace wf::island_puzzle
