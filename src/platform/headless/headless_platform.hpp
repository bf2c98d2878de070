#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/files/temporary_folder.hpp"
#include "platform/headless/simulated_device.hpp"
#include "platform/launch.hpp"
#include "platform/platform.hpp"

namespace wf {

class Host;

/// A happening, with the frame in which it came.
struct Recorded : Happening {
  std::int64_t frame = 0;
};

/// A whole platform with no window and no sound, which records its journal: `HeadlessPlatform host({.seed = 7});`.
/// To render as well, make a `GlContext` first.
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(Launch launch = {});
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
  ~HeadlessPlatform();

  const Platform& platform() const;
  SimulatedDevice& device() { return device_; }

  /// Counts a frame, and moves the device's clock on by its length.
  void count_frame(double seconds);
  std::int64_t frame() const { return frame_; }
  /// Makes a new platform on the same saves. Whatever used the old one must be gone.
  void restart();

  const std::vector<Recorded>& happenings() const { return happenings_; }
  /// The names of the happenings of one type, in order.
  std::vector<std::string> names(Happening::Type type) const;

 private:
  Journal recorder();

  Launch launch_;
  std::optional<TemporaryFolder> temporary_saves_;
  std::vector<Recorded> happenings_;
  std::int64_t frame_ = 0;
  SimulatedDevice device_;
  AudioDevice silence_;
  std::unique_ptr<Host> host_;
};

}  // namespace wf
