#pragma once

#include "bake/output/skeleton.hpp"
#include "bake/pipeline/job.hpp"

/// Reads baked assets back, at 2x.
namespace wf::bake {

/// False for atlas pages, 2x twins, sounds and tables.
bool is_picture_or_skeleton(const Path& file);

/// A strip comes whole, with the origin of its first frame.
Picture load_picture(const Path& file);
Skeleton load_skeleton(const Path& file);

}  // namespace wf::bake
