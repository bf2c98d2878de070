#pragma once

#include "bake/pipeline/job.hpp"

/// Rig files as sources of skeletons, and of the pictures derived from them.
namespace wf::bake {

bool is_rig(const Path& file);
void bake_rigs(Job& job);

}  // namespace wf::bake
