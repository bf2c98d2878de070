#pragma once

#include "engine/math/geometry.hpp"

namespace wf::puzzles {

/// Where one part of a puzzle belongs.
struct LayoutRow {
  int ind = 0;       ///< the part's kind: parts of one kind fit each other's places
  Vec2 offset;       ///< from the origin of the vehicle's contour
  double depth = 0;  ///< lower is in front
};

}  // namespace wf::puzzles
