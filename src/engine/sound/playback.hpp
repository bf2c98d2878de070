#pragma once

#include <string>

#include "engine/sound/mixer.hpp"
#include "platform/audio/audio_device.hpp"

namespace wf {

/// One playing of a sound, as the game sees it: its place and its end follow from game time alone.
class Playback {
 public:
  Playback(AudioDevice& device, AudioDevice::Channel channel, std::string name, double length, const Playing& how);

  const std::string& name() const { return name_; }
  double priority() const { return priority_; }
  bool voice() const { return voice_; }
  bool over() const { return over_; }
  bool paused() const { return controls_.paused; }
  double position() const { return position_; }
  double gain() const { return controls_.gain; }

  void advance(double seconds);
  void stop();
  void set_paused(bool paused);
  void set_gain(double gain, double fade_seconds);
  void set_pitch(double pitch);

 private:
  void fade(double seconds);
  void tell_device() { device_.control(channel_, controls_); }

  AudioDevice& device_;
  AudioDevice::Channel channel_;
  std::string name_;
  double length_;
  bool loop_;
  double priority_;
  bool voice_;
  AudioDevice::Controls controls_;
  double position_ = 0;
  double target_gain_ = 1;
  double fade_left_ = 0;  ///< seconds
  bool over_ = false;
};

}  // namespace wf
