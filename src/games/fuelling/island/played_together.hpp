#pragma once

#include <string_view>

#include "core/game_object.hpp"

namespace wf::fuelling {

/// The handle and its hose, and the boat and its cap, move frame for frame: each second piece plays what the first
/// does.
inline void play_together(Instance& lead, const Ref<obj_empty>& follower, std::string_view animation) {
  for (Instance* piece : {static_cast<Instance*>(&lead), static_cast<Instance*>(follower.get())}) {
    if (!piece) continue;
    piece->figure.play(animation);
    piece->figure.speed = 1;
  }
}

/// Both stand on their animations' last frames; `still` stops them there too.
inline void hold_together(Instance& lead, const Ref<obj_empty>& follower, bool still) {
  for (Instance* piece : {static_cast<Instance*>(&lead), static_cast<Instance*>(follower.get())}) {
    if (!piece) continue;
    piece->figure.hold_last_frame();
    if (still) piece->figure.speed = 0;
  }
}

}  // namespace wf::fuelling
