#pragma once

#include "games/common/puzzle/bar_puzzle.hpp"

namespace wf::railway_puzzle {

/// A slot of the railway's puzzles: an outline until its part is in, and then the part itself.
class ShowingSlot : public PartSlot {
 public:
  ShowingSlot(int ind, Sprite outline, Sprite full, double deeper_when_placed)
      : PartSlot(ind, std::move(outline)), sprite_full(std::move(full)), deeper_when_placed(deeper_when_placed) {}

  const Sprite sprite_full;
  bool placed() const { return filled; }

  void fill() override {
    filled = true;
    set_sprite(sprite_full);
    depth += deeper_when_placed;
  }

 private:
  const double deeper_when_placed;
};

/// A piece of the vehicle's contour, where a part of its kind goes. Once it is in, it lies a little further back, as
/// the pieces do that are painted under others.
class ContourPiece final : public ShowingSlot {
 public:
  static constexpr std::string_view known_as = "obj_pzl_el_contour";

  ContourPiece(int ind, Sprite outline, Sprite full)
      : ShowingSlot(ind, std::move(outline), std::move(full), depth_when_placed) {}

  static constexpr double depth_when_placed = 10;
};

}  // namespace wf::railway_puzzle
