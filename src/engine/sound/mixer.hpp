#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"

namespace wf {

class Playback;

/// A handle to one playing of a sound. It turns empty when the sound is over; an empty one ignores every call.
class Sound {
 public:
  Sound() = default;

  /// True while the sound plays or is paused.
  explicit operator bool() const;
  bool paused() const;
  /// Seconds into the sound. It advances with game time, with or without a sound card.
  double position() const;
  double gain() const;

  void stop() const;
  void pause() const;
  void resume() const;
  void set_gain(double gain, double fade_seconds = 0) const;
  void set_pitch(double pitch) const;

 private:
  friend class Mixer;
  explicit Sound(const std::shared_ptr<Playback>& playback) : playback_(playback) {}
  std::shared_ptr<Playback> live() const;

  std::weak_ptr<Playback> playback_;
};

struct Playing {
  bool loop = false;
  double priority = 10;  ///< when channels run out, the lowest gives way
  double gain = 1;
  bool voice = false;  ///< a voice line, as the journal tells
};

/// Plays the game's sounds. A file that cannot be played gives an empty sound and is noted in the journal as missing.
/// The journal notes each sound as it starts, and as it ends or is stopped, by the next frame at the latest.
class Mixer {
 public:
  explicit Mixer(const Platform& platform);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  static constexpr int channels = 64;

  /// Whether there is a built-in sound of that name.
  bool has(std::string_view name) const;
  Sound play(std::string_view name, const Playing& how = {});
  /// Streams an Ogg file of the assets. The journal names it by its path, without ".ogg".
  Sound stream(std::string_view path, const Playing& how = {});
  /// The latest playing of that built-in sound, if it is not over.
  Sound find(std::string_view name) const;

  void stop(std::string_view name);
  void stop_all();
  /// Pauses what plays now; sounds started later play.
  void pause_all();
  void resume_all();

  /// Lets that much game time pass.
  void advance(double seconds);
  /// How many sounds are playing or paused.
  int stream_count() const;

 private:
  Sound start(std::string_view name, std::string_view path, const Playing& how);
  std::optional<double> length_of(std::string_view path);
  bool free_a_channel(double priority);
  void forget_finished();

  const Assets& assets_;
  const Journal& journal_;
  AudioDevice& device_;
  std::vector<std::shared_ptr<Playback>> playbacks_;  ///< oldest first
  std::map<std::string, double, std::less<>> lengths_;
  unsigned last_channel_ = 0;
};

}  // namespace wf
