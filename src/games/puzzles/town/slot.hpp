#pragma once

#include "core/game_object.hpp"

namespace wf::puzzles {

/// The outline of a missing part, on the vehicle's contour.
class obj_puzle_el final : public GameObject {
 public:
  obj_puzle_el(int ind, Sprite outline) : ind(ind) { set_sprite(std::move(outline)); }

  const int ind;  ///< the kind of part that fits
};

}  // namespace wf::puzzles
