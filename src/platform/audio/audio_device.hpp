#pragma once

#include <filesystem>

namespace wf {

/// Where sound is heard. The game only ever tells it things and asks it nothing, so a run is the same with any device.
/// This base is the silent one.
class AudioDevice {
 public:
  /// The caller's own number for one playing of a file. A number that is unknown or over is ignored.
  using Channel = unsigned;

  struct Controls {
    double gain = 1;
    double pitch = 1;
    bool paused = false;
  };

  virtual ~AudioDevice() = default;

  /// Streams an Ogg file until it ends or is stopped.
  virtual void start(Channel, const std::filesystem::path& /*file*/, bool /*loop*/) {}
  virtual void control(Channel, const Controls&) {}
  virtual void stop(Channel) {}
  /// Makes the changes heard and keeps the streams fed. Once a frame.
  virtual void update() {}
};

}  // namespace wf
