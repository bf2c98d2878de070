#pragma once

#include "games/common/puzzle/bar_puzzle.hpp"
#include "games/puzzles/town/slot.hpp"

namespace wf::puzzles {

class obj_puzle_controll;

/// A piece of the town's vehicle. A held piece near a slot of its kind is drawn into it.
class obj_puzle_part final : public BarPart {
 public:
  obj_puzle_part(obj_puzle_controll* puzzle, int ind, Sprite picture, double tar_depth);
};

}  // namespace wf::puzzles
