#pragma once

#include "bake/rig/timeline.hpp"

namespace wf::bake {

/// Sets a channel of one group from a constant or a list of keys. False if there is no channel of that name.
bool apply_keys(Timeline& timeline, int group, const std::string& channel, const Value& keys);

/// Fails unless the group is a bone, and so can move.
void require_bone(const Figure& figure, int group, const Value& blamed);

}  // namespace wf::bake
