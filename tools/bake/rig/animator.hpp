#pragma once

#include "bake/rig/timeline.hpp"

namespace wf::bake {

/// Turns the members of the rigs' "animations" into tracks for a figure, in the order given.
/// Those whose name starts with one underscore only serve others and are left out.
std::vector<Skeleton::Animation> animate(Job& job, const Figure& figure, const std::vector<const Value*>& sources);

}  // namespace wf::bake
