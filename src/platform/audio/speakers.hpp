#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_device.hpp"

namespace wf {

/// Real sound, mixed by OpenAL, its peaks held at -1 dBFS however much plays at once (`Limiter`). Without a sound
/// device it stays silent.
class Speakers final : public AudioDevice {
 public:
  /// With `loopback` the mix goes to no device, and is fetched by `listen`.
  enum class Output { device, loopback };
  static constexpr int loopback_rate = 44100;

  explicit Speakers(Output output = Output::device);
  ~Speakers() override;

  bool audible() const;
  /// Holds everything where it is while the game is off the screen.
  void set_suspended(bool suspended) { suspended_ = suspended; }
  /// Mixes the loopback's next `frames` pairs of left and right samples.
  std::vector<std::int16_t> listen(std::size_t frames);

  void start(Channel channel, const std::filesystem::path& file, bool loop) override;
  void control(Channel channel, const Controls& controls) override;
  void stop(Channel channel) override;
  void update() override;

 private:
  struct Connection;
  class Stream;

  std::unique_ptr<Connection> connection_;
  std::map<Channel, std::unique_ptr<Stream>> streams_;
  bool suspended_ = false;
};

}  // namespace wf
