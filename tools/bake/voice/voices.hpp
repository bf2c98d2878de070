#pragma once

#include "bake/pipeline/job.hpp"

/// Voices: the table "voices/lines.json" becomes "<language>/voice/<name>.ogg" in every language that a synthesiser
/// here speaks, with the espeak-ng variant "voices/wheelford.variant". What was spoken before is kept beside the
/// asset tree, so that a change to the table speaks only the lines that it changed.
namespace wf::bake {

bool is_voice_table(const Path& file);
void bake_voices(Job& job);

}  // namespace wf::bake
