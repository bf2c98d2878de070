#pragma once

#include "bake/pipeline/job.hpp"

/// Music: the score `name.abc` becomes the loop "builtin/name.ogg".
namespace wf::bake {

bool is_score(const Path& file);
void bake_music(Job& job);

}  // namespace wf::bake
