#pragma once

#include "games/common/puzzle/bar_puzzle.hpp"

namespace wf::puzzles {

/// The outline of a missing part, on the vehicle's contour.
class TownSlot final : public PartSlot {
 public:
  static constexpr std::string_view known_as = "obj_puzle_el";

  using PartSlot::PartSlot;
};

}  // namespace wf::puzzles
