#pragma once

#include "engine/world/instance.hpp"

namespace wf {

/// One frame of a panel's slide: covers the share `k` of the way to just short of `target_x`.
inline void show_hide_obj(Instance& instance, double target_x, double k) {
  instance.pos.x = lerp(instance.pos.x, target_x - 1, k);
}

}  // namespace wf
