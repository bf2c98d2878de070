#pragma once

#include "games/common/puzzle/bar_puzzle.hpp"
#include "games/puzzles/town/slot.hpp"

namespace wf::puzzles {

class TownPuzzle;

/// A piece of the town's vehicle. A held piece near a slot of its kind is drawn into it.
class TownPart final : public BarPart {
 public:
  static constexpr std::string_view known_as = "obj_puzle_part";

  TownPart(TownPuzzle* puzzle, int ind, Sprite picture, double tar_depth);
};

}  // namespace wf::puzzles
