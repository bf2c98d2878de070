/*
 * Turns an ABC score into a looping Ogg file. An outside program makes MIDI from the score, the
 * orchestra plays it, and the ring-out past the last bar is folded back into the loop. The result
 * is then filtered, brought to one loudness and encoded. The metre is read from the score's own
 * text, because the loop's length is counted in whole bars.
 */
#include "bake/sound/music.hpp"

#include <cstdio>
#include <sstream>

#include "bake/pipeline/files.hpp"
#include "bake/pipeline/programs.hpp"
#include "bake/sound/ogg.hpp"
#include "bake/sound/orchestra.hpp"
#include "bake/sound/signal/filters.hpp"
#include "bake/sound/signal/loudness.hpp"
#include "platform/files/temporary_folder.hpp"

namespace wf::bake {
namespace {

using namespace sound;

constexpr double music_loudness = -32;  // dBFS, well below the effects

/// Warnings fail too: the usual one is a bar of the wrong length, which puts a voice out of step for good.
void reject_complaints(const std::string& log, const Path& score) {
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    int number = 0, reason = 0;
    // `%n` is stored only once everything before it has matched, so `reason` stays 0 on other
    // lines. "Warning in line-char 12-5 : text" gives number 12 and reason 28, where the text
    // starts.
    std::sscanf(line.c_str(), "%*s in line-char %d-%*d : %n", &number, &reason);
    if (reason > 0) throw SourceError(score, number, line.substr(reason));
  }
}

std::string midi_of(Job& job) {
  const TemporaryFolder folder;
  const Path& scratch = folder.path();
  run_program({"abc2midi", std::filesystem::absolute(job.depend_on(job.source())), "-o", scratch / "score.mid"},
              scratch / "log");
  reject_complaints(read_file(scratch / "log").value_or(""), job.source());
  const auto midi = read_file(scratch / "score.mid");
  if (!midi) throw std::runtime_error("the score holds no tune");
  return *midi;
}

double quarter_notes_to_a_bar(const std::string& score) {
  const std::size_t field = score.find("\nM:");
  int beats = 0, unit = 0;
  // A metre of 6/8 gives 4 * 6 / 8 = 3 quarter notes. A metre in letters, such as M:C, leaves both
  // numbers 0 and is refused.
  if (field != std::string::npos) std::sscanf(score.c_str() + field, " M:%d/%d", &beats, &unit);
  if (beats <= 0 || unit <= 0) throw std::runtime_error("the score needs a metre such as M:4/4");
  return 4.0 * beats / unit;
}

}  // namespace

bool is_score(const Path& file) { return file.extension() == ".abc"; }

void bake_music(Job& job) {
  constexpr double lowest_hertz = 40;
  job.depend_on(WHEELFORD_SOUNDFONT);
  auto [channels, length] = play_midi(midi_of(job), quarter_notes_to_a_bar(job.read(job.source())));
  double found = 0;
  for (Samples& channel : channels) {
    if (length == 0 || peak(channel) == 0) throw std::runtime_error("the score is silent");
    channel = filtered(fold_round(channel, length), Pass::high, lowest_hertz, flat_q, Ends::joined);
    found += average_loudness(channel) / channels.size();
  }
  // Both channels get the same gain, which keeps the balance between left and right.
  for (Samples& channel : channels) amplify(channel, from_decibels(music_loudness) / found);
  job.write(("builtin" / job.source().stem()) += ".ogg", encode_ogg(std::move(channels), true));
}

}  // namespace wf::bake
