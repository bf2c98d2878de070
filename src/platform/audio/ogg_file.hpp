#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace wf {

/// The length of an Ogg file in seconds, found without decoding it. Empty when the file is damaged or cut off.
std::optional<double> ogg_length(const std::filesystem::path& file);

/// Decodes an Ogg file from disk, a little at a time: Vorbis, as music and effects are, or Opus, as voices are.
class OggReader {
 public:
  /// Empty unless the file opens as one mono or stereo stream.
  static std::optional<OggReader> open(const std::filesystem::path& file);

  OggReader(OggReader&&) noexcept;
  OggReader& operator=(OggReader&&) noexcept;
  ~OggReader();

  int rate() const;
  double length() const;
  /// Up to `frames` further pairs of left and right samples; none at the end. A loop goes on from its start.
  std::vector<std::int16_t> read(std::size_t frames, bool loop);

  class Decoder;

 private:
  explicit OggReader(std::unique_ptr<Decoder> decoder);
  std::unique_ptr<Decoder> decoder_;
};

}  // namespace wf
