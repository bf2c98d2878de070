#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct OggVorbis_File;

namespace wf {

/// The length of an Ogg Vorbis file in seconds, found without decoding it. Empty when the file is damaged or cut off.
std::optional<double> ogg_length(const std::filesystem::path& file);

/// Decodes an Ogg Vorbis file from disk, a little at a time.
class OggReader {
 public:
  /// Empty unless the file opens as one mono or stereo stream.
  static std::optional<OggReader> open(const std::filesystem::path& file);

  int rate() const;
  double length() const;
  /// Up to `frames` further pairs of left and right samples; none at the end. A loop goes on from its start.
  std::vector<std::int16_t> read(std::size_t frames, bool loop);

 private:
  struct Closer {
    void operator()(OggVorbis_File* file) const;
  };
  std::unique_ptr<OggVorbis_File, Closer> file_;
};

}  // namespace wf
