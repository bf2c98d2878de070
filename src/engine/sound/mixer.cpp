/*
 * Starts sounds on the audio device and keeps a playback for each until it is over. The mixer owns
 * the playbacks, while a handle holds a weak reference and so turns empty by itself. Built-in and
 * streamed sounds share one way in, which checks the file, finds a channel, starts the device and
 * notes the journal. Game time must be passed in regularly, for it moves the playbacks on and
 * clears out the finished.
 */
#include "engine/sound/mixer.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/sound/playback.hpp"
#include "platform/audio/ogg_file.hpp"

namespace wf {
namespace {

constexpr std::string_view extension = ".ogg";

std::string builtin_path(std::string_view name) { return fmt::format("builtin/{}{}", name, extension); }

/// What the journal tells of a sound beside its name.
std::string_view kind_of(const Playback& playback) { return playback.voice() ? "voice" : ""; }

}  // namespace

// A playback that is over may still lie in the mixer's list, so a successful lock alone does not
// mean that the sound is live.
std::shared_ptr<Playback> Sound::live() const {
  auto playback = playback_.lock();
  return playback && !playback->over() ? playback : nullptr;
}

Sound::operator bool() const { return live() != nullptr; }

bool Sound::paused() const { return live() && live()->paused(); }

double Sound::position() const { return live() ? live()->position() : 0; }

double Sound::gain() const { return live() ? live()->gain() : 0; }

void Sound::stop() const {
  if (const auto playback = live()) playback->stop();
}

void Sound::pause() const {
  if (const auto playback = live()) playback->set_paused(true);
}

void Sound::resume() const {
  if (const auto playback = live()) playback->set_paused(false);
}

void Sound::set_gain(double gain, double fade_seconds) const {
  if (const auto playback = live()) playback->set_gain(gain, fade_seconds);
}

void Sound::set_pitch(double pitch) const {
  if (const auto playback = live()) playback->set_pitch(pitch);
}

Mixer::Mixer(const Platform& platform)
    : assets_(platform.assets), journal_(platform.journal), device_(platform.audio) {}

Mixer::~Mixer() { stop_all(); }

bool Mixer::has(std::string_view name) const { return assets_.exists(builtin_path(name)); }

Sound Mixer::play(std::string_view name, const Playing& how) { return start(name, builtin_path(name), how); }

Sound Mixer::stream(std::string_view path, const Playing& how) {
  // Only a path with the ending loses it: "a/b.ogg" has 7 characters and keeps the first 3, "a/b".
  return start(path.substr(0, path.size() - (path.ends_with(extension) ? extension.size() : 0)), path, how);
}

Sound Mixer::find(std::string_view name) const {
  const auto latest = std::find_if(playbacks_.rbegin(), playbacks_.rend(),
                                   [&](const auto& playback) { return !playback->over() && playback->name() == name; });
  return latest == playbacks_.rend() ? Sound() : Sound(*latest);
}

// The loop ends because a stopped playback is over at once and `find` passes over it.
void Mixer::stop(std::string_view name) {
  while (const Sound sound = find(name)) sound.stop();
}

void Mixer::stop_all() {
  for (const auto& playback : playbacks_) playback->stop();
}

void Mixer::pause_all() {
  for (const auto& playback : playbacks_) playback->set_paused(true);
}

void Mixer::resume_all() {
  for (const auto& playback : playbacks_) playback->set_paused(false);
}

void Mixer::advance(double seconds) {
  for (const auto& playback : playbacks_) playback->advance(seconds);
  forget_finished();
}

int Mixer::stream_count() const {
  return static_cast<int>(std::ranges::count_if(playbacks_, [](const auto& playback) { return !playback->over(); }));
}

Sound Mixer::start(std::string_view name, std::string_view path, const Playing& how) {
  const auto length = length_of(path);
  // The length is asked first, so that a file that cannot be played never costs another sound its
  // channel.
  if (!length || !free_a_channel(how.priority)) return {};
  // The device must start the channel before the playback is made, since its constructor already
  // sends the gain there.
  device_.start(++last_channel_, *assets_.locate(path), how.loop);
  playbacks_.push_back(std::make_shared<Playback>(device_, last_channel_, std::string(name), *length, how));
  journal_.note(Happening::Type::sound, name, kind_of(*playbacks_.back()));
  return Sound(playbacks_.back());
}

std::optional<double> Mixer::length_of(std::string_view path) {
  // A damaged file is read and reported once, however often it is asked for. An absent one may yet come with a pack.
  constexpr double damaged = 0;
  auto known = lengths_.find(path);
  if (known == lengths_.end()) {
    if (!assets_.exists(path)) {
      journal_.note(Happening::Type::missing, path, "no such file");
      return std::nullopt;
    }
    known = lengths_.emplace(path, ogg_length(*assets_.locate(path)).value_or(damaged)).first;
    if (known->second == damaged) journal_.note(Happening::Type::missing, path, "not a whole Ogg file");
  }
  // A length of zero never leaves here, so a looping playback can divide by its length.
  return known->second == damaged ? std::nullopt : std::optional(known->second);
}

bool Mixer::free_a_channel(double priority) {
  // Without this, the search below could pick a finished playback, and stopping that would free
  // nothing.
  forget_finished();
  if (stream_count() < channels) return true;
  const auto& lowest = *std::ranges::min_element(playbacks_, {}, &Playback::priority);
  // With 64 sounds at priority 10, a new one at 5 is refused, but one at 10 replaces the oldest,
  // which `min_element` finds first.
  if (lowest->priority() > priority) return false;
  lowest->stop();
  return true;
}

void Mixer::forget_finished() {
  std::erase_if(playbacks_, [this](const auto& playback) {
    if (playback->over()) journal_.note(Happening::Type::sound_end, playback->name(), kind_of(*playback));
    return playback->over();
  });
}

}  // namespace wf
