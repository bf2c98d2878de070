/*
 * Keeps the place, gain and end of one sound by counting game time, and sends each change of gain,
 * pitch or pause to its device channel. Once over, it stays over.
 */
#include "engine/sound/playback.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wf {
namespace {

constexpr double moment = 1e-6;  // seconds; thirty thirtieths must make one
constexpr double lowest_pitch = 1.0 / 256;

}  // namespace

Playback::Playback(AudioDevice& device, AudioDevice::Channel channel, std::string name, double length,
                   const Playing& how)
    : device_(device),
      channel_(channel),
      name_(std::move(name)),
      length_(length),
      loop_(how.loop),
      priority_(how.priority),
      voice_(how.voice) {
  set_gain(how.gain, 0);
}

void Playback::advance(double seconds) {
  // A pause holds a running fade as well as the position.
  if (over_ || paused()) return;
  if (fade_left_ > 0) fade(seconds);
  position_ += seconds * controls_.pitch;
  if (loop_) {
    position_ = std::fmod(position_, length_);
  } else {
    // The device is left to play its last few samples out.
    over_ = position_ >= length_ - moment;
  }
}

void Playback::fade(double seconds) {
  const bool arrives = fade_left_ <= seconds + moment;
  // Dividing by the time left keeps the fade even: from 1 to 0 in 2 seconds, steps of 0.5 take
  // 1/4, then 1/3 of the rest, giving 0.75 and 0.5.
  controls_.gain = std::lerp(controls_.gain, target_gain_, arrives ? 1 : seconds / fade_left_);
  fade_left_ = arrives ? 0 : fade_left_ - seconds;
  tell_device();
}

void Playback::stop() {
  over_ = true;
  device_.stop(channel_);
}

void Playback::set_paused(bool paused) {
  if (over_) return;
  controls_.paused = paused;
  tell_device();
}

void Playback::set_gain(double gain, double fade_seconds) {
  target_gain_ = std::max(0.0, gain);
  fade_left_ = fade_seconds;
  // With no fade time this lands on the target at once; otherwise the gain stays until time
  // passes.
  fade(0);
}

void Playback::set_pitch(double pitch) {
  controls_.pitch = std::max(lowest_pitch, pitch);
  tell_device();
}

}  // namespace wf
