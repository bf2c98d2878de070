#pragma once

#include "games/common/puzzle/bar_puzzle.hpp"

namespace wf::railway_puzzle {

/// A piece of the vehicle's contour, where a part of its kind goes. Once it is in, the piece shows the part.
class obj_pzl_el_contour final : public PartSlot {
 public:
  static constexpr double depth_when_placed = 10;

  obj_pzl_el_contour(int ind, Sprite outline, Sprite full) : PartSlot(ind, std::move(outline)), sprite_full(full) {}

  const Sprite sprite_full;
  bool placed() const { return filled; }

  void fill() override {
    filled = true;
    set_sprite(sprite_full);
    depth += depth_when_placed;
  }
};

}  // namespace wf::railway_puzzle
