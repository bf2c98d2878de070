#pragma once

#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {

/// Where a falling item comes to rest.
struct Landing {
  double y;
  double depth;
};

/// Straight down from where the item is: onto the lawn, to the foot of all that it overlaps and on until it is clear
/// of every fixed toy, but never out of the room.
Landing find_landing(const obj_interactive_drag& item);

}  // namespace wf::greenhouse
