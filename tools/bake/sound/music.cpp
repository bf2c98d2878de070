#include "bake/sound/music.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "bake/pipeline/files.hpp"
#include "bake/sound/ogg.hpp"
#include "bake/sound/orchestra.hpp"
#include "bake/sound/signal/filters.hpp"
#include "bake/sound/signal/loudness.hpp"
#include "platform/files/temporary_folder.hpp"

namespace wf::bake {
namespace {

using namespace sound;

constexpr double music_loudness = -32;  // dBFS, well below the effects

/// Runs a program to its end, with what it prints going to `log`.
void run(std::vector<std::string> command, const Path& log) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw std::runtime_error("cannot run " + command[0]);
  waitpid(child, nullptr, 0);
}

/// Warnings fail too: the usual one is a bar of the wrong length, which puts a voice out of step for good.
void reject_complaints(const std::string& log, const Path& score) {
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    int number = 0, reason = 0;
    std::sscanf(line.c_str(), "%*s in line-char %d-%*d : %n", &number, &reason);
    if (reason > 0) throw SourceError(score, number, line.substr(reason));
  }
}

std::string midi_of(Job& job) {
  const TemporaryFolder folder;
  const Path& scratch = folder.path();
  run({"abc2midi", std::filesystem::absolute(job.depend_on(job.source())), "-o", scratch / "score.mid"},
      scratch / "log");
  reject_complaints(read_file(scratch / "log").value_or(""), job.source());
  const auto midi = read_file(scratch / "score.mid");
  if (!midi) throw std::runtime_error("the score holds no tune");
  return *midi;
}

double quarter_notes_to_a_bar(const std::string& score) {
  const std::size_t field = score.find("\nM:");
  int beats = 0, unit = 0;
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
  for (Samples& channel : channels) amplify(channel, from_decibels(music_loudness) / found);
  job.write(("builtin" / job.source().stem()) += ".ogg", encode_ogg(std::move(channels), true));
}

}  // namespace wf::bake
