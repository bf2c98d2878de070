#pragma once

#include "games/common/puzzle/bar_puzzle.hpp"

namespace wf::puzzles {

/// The outline of a missing part, on the vehicle's contour.
class obj_puzle_el final : public PartSlot {
 public:
  using PartSlot::PartSlot;
};

}  // namespace wf::puzzles
