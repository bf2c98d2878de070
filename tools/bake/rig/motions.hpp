#pragma once

#include "bake/rig/timeline.hpp"

namespace wf::bake {

/// One of the bones that a motion's name matches.
struct MotionTarget {
  int group = 0;
  int index = 0;  ///< Among the matches.
  int count = 1;
};

/// Lays a ready-made motion on top of a bone's keys. False if there is no motion of that name.
bool apply_motion(Timeline& timeline, const MotionTarget& target, const std::string& name, const Value& options);

}  // namespace wf::bake
