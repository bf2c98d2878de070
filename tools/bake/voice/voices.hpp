#pragma once

#include <vector>

#include "bake/pipeline/job.hpp"
#include "bake/voice/table.hpp"

/// Voices: the table "voices/lines.json" becomes "<language>/voice/<name>.ogg" in every language that a synthesiser
/// here speaks, with the espeak-ng variant "voices/wheelford.variant". Its lines that speak of a vehicle do so for each
/// railway vehicle in "data/vehicles/trains.json" whose rig gives its spoken name as `games.voice.name`. What was
/// spoken before is kept beside the asset tree, so that a change to the table speaks only the lines that it changed.
namespace wf::bake {

bool is_voice_table(const Path& file);
void bake_voices(Job& job);

namespace voice {
/// Every line that the table of the job's source makes, with the vehicles' names in place.
std::vector<Line> read_lines(Job& job);
}  // namespace voice

}  // namespace wf::bake
