#include "platform/audio/ogg_file.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/owned.hpp"

namespace wf {
namespace {

/// Whether every page is there, passes its checksum, and the last one closes the stream.
bool pages_are_whole(const std::filesystem::path& file) {
  constexpr long chunk = 1 << 16;
  ogg_sync_state state;
  ogg_sync_init(&state);
  const Owned<ogg_sync_state, ogg_sync_clear> sync(&state);
  std::ifstream bytes(file, std::ios::binary);
  bool closed = false;
  while (bytes) {
    bytes.read(ogg_sync_buffer(sync.get(), chunk), chunk);
    ogg_sync_wrote(sync.get(), bytes.gcount());
    ogg_page page;
    while (const int found = ogg_sync_pageout(sync.get(), &page)) {
      if (found < 0) return false;
      closed = ogg_page_eos(&page) != 0;
    }
  }
  return closed;
}

std::int16_t to_sample(float level) {
  return static_cast<std::int16_t>(std::lrint(std::clamp(level, -1.0F, 1.0F) * INT16_MAX));
}

}  // namespace

std::optional<double> ogg_length(const std::filesystem::path& file) {
  const auto reader = OggReader::open(file);
  if (!reader || reader->length() <= 0 || !pages_are_whole(file)) return {};
  return reader->length();
}

void OggReader::Closer::operator()(OggVorbis_File* file) const {
  ov_clear(file);
  delete file;
}

std::optional<OggReader> OggReader::open(const std::filesystem::path& file) {
  auto opened = std::make_unique<OggVorbis_File>();
  if (ov_fopen(file.c_str(), opened.get()) != 0) return {};
  OggReader reader;
  reader.file_.reset(opened.release());
  if (ov_streams(reader.file_.get()) != 1 || ov_info(reader.file_.get(), 0)->channels > 2) return {};
  return reader;
}

int OggReader::rate() const { return static_cast<int>(ov_info(file_.get(), 0)->rate); }

double OggReader::length() const { return ov_time_total(file_.get(), -1); }

std::vector<std::int16_t> OggReader::read(std::size_t frames, bool loop) {
  const int right = ov_info(file_.get(), 0)->channels - 1;
  std::vector<std::int16_t> samples;
  samples.reserve(2 * frames);
  bool just_rewound = false;
  while (samples.size() < 2 * frames) {
    float** levels = nullptr;
    const long count = ov_read_float(file_.get(), &levels, static_cast<int>(frames - samples.size() / 2), nullptr);
    if (count <= 0) {
      if (!loop || just_rewound || ov_pcm_seek(file_.get(), 0) != 0) break;
      just_rewound = true;
      continue;
    }
    just_rewound = false;
    for (long frame = 0; frame < count; ++frame) {
      samples.push_back(to_sample(levels[0][frame]));
      samples.push_back(to_sample(levels[right][frame]));
    }
  }
  return samples;
}

}  // namespace wf
