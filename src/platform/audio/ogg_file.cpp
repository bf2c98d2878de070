/*
 * Decodes Ogg files, Opus or Vorbis, into interleaved 16-bit stereo, with a common Decoder
 * interface hiding which library is at work. OggReader::open keeps the first decoder that accepts
 * the file, and read() then draws on it until the request is filled or the stream gives no more.
 * ogg_length is stricter than open: it also walks through all the pages, so a file that was cut
 * short has no length even if it can be opened.
 */
#include "platform/audio/ogg_file.hpp"

#include <opus/opusfile.h>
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
    // The library lends its own buffer, and must then be told how much was filled. The last read
    // is usually short and ends the loop, but its bytes are still counted: 100000 bytes come as
    // 65536 and 34464.
    bytes.read(ogg_sync_buffer(sync.get(), chunk), chunk);
    ogg_sync_wrote(sync.get(), bytes.gcount());
    ogg_page page;
    while (const int found = ogg_sync_pageout(sync.get(), &page)) {
      // A negative result means that bytes had to be skipped to find a page, so something is
      // damaged or lost. Zero only asks for more data.
      if (found < 0) return false;
      // Overwritten by each page, so only the last one decides. A file cut exactly between two
      // pages is caught by this.
      closed = ogg_page_eos(&page) != 0;
    }
  }
  return closed;
}

std::int16_t to_sample(float level) {
  // Decoded levels can overshoot full scale, and without the clamp they would not fit 16 bits. 1.0
  // gives 32767, and -1.5 gives -32767.
  return static_cast<std::int16_t>(std::lrint(std::clamp(level, -1.0F, 1.0F) * INT16_MAX));
}

}  // namespace

/// One codec's way through one stream.
class OggReader::Decoder {
 public:
  virtual ~Decoder() = default;
  virtual int rate() const = 0;
  virtual double length() const = 0;
  /// Adds up to `frames` pairs of left and right samples to `samples`; none at the end, and at a fault.
  virtual void read(std::size_t frames, std::vector<std::int16_t>& samples) = 0;
  virtual bool rewind() = 0;
};

namespace {

void close_vorbis(OggVorbis_File* file) {
  // ov_clear frees what the struct holds but not the struct itself, which came from make_unique.
  ov_clear(file);
  delete file;
}

class VorbisDecoder final : public OggReader::Decoder {
 public:
  static std::unique_ptr<Decoder> open(const std::filesystem::path& path) {
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), opened.get()) != 0) return nullptr;
    // Ownership passes to the closing deleter only after a successful open; until then plain
    // deletion is enough.
    Owned<OggVorbis_File, close_vorbis> file(opened.release());
    // With one logical stream the rate and channel count hold for the whole file, and read() has
    // places for two channels at most.
    if (ov_streams(file.get()) != 1 || ov_info(file.get(), 0)->channels > 2) return nullptr;
    return std::make_unique<VorbisDecoder>(std::move(file));
  }
  explicit VorbisDecoder(Owned<OggVorbis_File, close_vorbis> file) : file_(std::move(file)) {}

  int rate() const override { return static_cast<int>(ov_info(file_.get(), 0)->rate); }
  double length() const override { return ov_time_total(file_.get(), -1); }

  void read(std::size_t frames, std::vector<std::int16_t>& samples) override {
    // For mono this is 0, so the one channel is written to both sides.
    const int right = ov_info(file_.get(), 0)->channels - 1;
    float** levels = nullptr;
    // May give fewer frames than asked for. A fault gives a negative count, which the loop below
    // treats like the end.
    const long count = ov_read_float(file_.get(), &levels, static_cast<int>(frames), nullptr);
    for (long frame = 0; frame < count; ++frame) {
      samples.push_back(to_sample(levels[0][frame]));
      samples.push_back(to_sample(levels[right][frame]));
    }
  }

  bool rewind() override { return ov_pcm_seek(file_.get(), 0) == 0; }

 private:
  Owned<OggVorbis_File, close_vorbis> file_;
};

class OpusDecoder final : public OggReader::Decoder {
 public:
  static std::unique_ptr<Decoder> open(const std::filesystem::path& path) {
    Owned<OggOpusFile, op_free> file(op_open_file(path.c_str(), nullptr));
    if (!file || op_link_count(file.get()) != 1 || op_channel_count(file.get(), 0) > 2) return nullptr;
    return std::make_unique<OpusDecoder>(std::move(file));
  }
  explicit OpusDecoder(Owned<OggOpusFile, op_free> file) : file_(std::move(file)) {}

  // Opus decodes at this rate, whatever the rate of what was encoded.
  int rate() const override { return 48000; }
  double length() const override { return static_cast<double>(op_pcm_total(file_.get(), -1)) / rate(); }

  void read(std::size_t frames, std::vector<std::int16_t>& samples) override {
    levels_.resize(2 * frames);
    // The room is passed in single floats but the count comes back in pairs: 960 frames need 1920
    // floats, and a count of 960 means all were filled.
    const int count = op_read_float_stereo(file_.get(), levels_.data(), static_cast<int>(levels_.size()));
    for (int at = 0; at < 2 * count; ++at) samples.push_back(to_sample(levels_[at]));
  }

  bool rewind() override { return op_pcm_seek(file_.get(), 0) == 0; }

 private:
  Owned<OggOpusFile, op_free> file_;
  std::vector<float> levels_;  ///< left and right in turn
};

}  // namespace

std::optional<double> ogg_length(const std::filesystem::path& file) {
  const auto reader = OggReader::open(file);
  // The page check reads the whole file, so it comes after the cheaper tests.
  if (!reader || reader->length() <= 0 || !pages_are_whole(file)) return {};
  return reader->length();
}

// This and the next three are defined below Decoder because a unique_ptr needs the complete type
// to delete it.
OggReader::OggReader(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}
OggReader::OggReader(OggReader&&) noexcept = default;
OggReader& OggReader::operator=(OggReader&&) noexcept = default;
OggReader::~OggReader() = default;

std::optional<OggReader> OggReader::open(const std::filesystem::path& file) {
  auto decoder = OpusDecoder::open(file);
  if (!decoder) decoder = VorbisDecoder::open(file);
  if (!decoder) return {};
  return OggReader(std::move(decoder));
}

int OggReader::rate() const { return decoder_->rate(); }

double OggReader::length() const { return decoder_->length(); }

std::vector<std::int16_t> OggReader::read(std::size_t frames, bool loop) {
  std::vector<std::int16_t> samples;
  samples.reserve(2 * frames);
  bool just_rewound = false;
  while (samples.size() < 2 * frames) {
    const std::size_t before = samples.size();
    // Asks only for what is still lacking: if 1000 frames are wanted and 960 came, the next call
    // asks for 40.
    decoder_->read(frames - samples.size() / 2, samples);
    if (samples.size() == before) {
      // Nothing added means the end or a fault. A second empty read straight after a rewind stops
      // the loop, which would otherwise spin forever on a stream that yields nothing. The result
      // may then be shorter than asked, or empty.
      if (!loop || just_rewound || !decoder_->rewind()) break;
      just_rewound = true;
      continue;
    }
    // Reset after each read that brought something, so a short sound can repeat many times within
    // one request.
    just_rewound = false;
  }
  return samples;
}

}  // namespace wf
