#pragma once

#include "bake/pipeline/job.hpp"

/// Sound effects, synthesised from the recipes of a `.sfx` file. See docs/sound.md.
namespace wf::bake {

bool is_effect_file(const Path& file);
void bake_effects(Job& job);

}  // namespace wf::bake
