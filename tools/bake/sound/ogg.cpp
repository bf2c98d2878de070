/*
 * Encodes music as Ogg Vorbis and speech as Ogg Opus, and decodes either from memory. Music is
 * decoded again after encoding to measure its peaks, and is encoded anew at a lower level until
 * they stay under the ceiling. Serial numbers are fixed, so that equal input gives equal bytes.
 */
#include "bake/sound/ogg.hpp"

#include <opus/opusenc.h>
#include <opus/opusfile.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/owned.hpp"

namespace wf::bake::sound {
namespace {

constexpr const char* loop_tag = "LOOP";
constexpr std::size_t chunk_length = 4096;

// Encodes one Vorbis stream into memory. The library's structs point to one another, so they are
// set up from info to state to block, cleared in the reverse order, and not copied. The
// constructor already writes the headers, so `bytes_` is never without them when the audio
// follows.
class Encoder {
 public:
  Encoder(int channels, bool loops) {
    constexpr float quality = 0.5F;
    constexpr int serial_number = 1;
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, sample_rate, quality) != 0) {
      throw std::runtime_error("the Vorbis encoder did not start");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, serial_number);
    write_headers(loops);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  // Uses the encoder up: the stream is ended and its bytes are moved out, hence the `&&`. There
  // must be at least one channel, and the others must be as long as the first. With 10000 samples
  // the chunks are 4096, 4096 and 1808.
  std::string encode(const Channels& channels) && {
    const std::size_t length = channels.front().size();
    for (std::size_t start = 0; start < length; start += chunk_length) {
      const std::size_t count = std::min(chunk_length, length - start);
      float** buffer = vorbis_analysis_buffer(&state_, count);
      for (const Samples& channel : channels) std::copy_n(channel.begin() + start, count, *buffer++);
      submit(count);
    }
    // A count of 0 tells the library that the sound has ended. It then gives out the blocks it
    // still held back and marks the last packet as the end of the stream.
    submit(0);
    write_pages();
    return std::move(bytes_);
  }

 private:
  void write_headers(bool loops) {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    if (loops) vorbis_comment_add_tag(&comment, loop_tag, "1");
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&comment);
    // Vorbis wants the audio to begin on a fresh page, so the headers are flushed before any sound
    // goes in.
    write_pages();
  }

  // Hands over `count` samples already placed in the analysis buffer, then moves every finished
  // packet into the Ogg stream. The library gathers samples into overlapping blocks, so one call
  // may yield no packet or several.
  void submit(int count) {
    vorbis_analysis_wrote(&state_, count);
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;)
        ogg_stream_packetin(&stream_, &packet);
    }
  }

  // Flushing also forces out a page that is not yet full. It is therefore done after the headers
  // and at the end, not after each chunk, which would spend bytes on needless page headers.
  void write_pages() {
    for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string bytes_;
};

/// Speech wants few bits: at this rate Opus codes it wideband, up to 8 kHz, and a recogniser understands the words
/// nearly as well as it did from Vorbis at three times the size. Long frames spend less on framing, and the quiet
/// before and after the words costs next to nothing.
constexpr opus_int32 speech_bitrate = 12000;  // bits a second
// At 12000 bits a second, 60 ms comes to 720 bits, or about 90 bytes a frame.
constexpr int speech_frame = OPUS_FRAMESIZE_60_MS;

// Stands in for `fread` over a string view. What has been read is cut off the front of the view,
// so the view itself is the reading position, and an empty one gives 0, the end of the file.
std::size_t read_bytes(void* target, std::size_t size, std::size_t count, void* source) {
  auto& rest = *static_cast<std::string_view*>(source);
  const std::size_t copied = rest.copy(static_cast<char*>(target), size * count);
  rest.remove_prefix(copied);
  return copied / size;
}

}  // namespace

std::string encode_ogg(Channels channels, bool loops) {
  const double ceiling = from_decibels(-1);
  constexpr double margin = 0.95;
  // Encoding moves the peaks, so they are measured on the result.
  while (true) {
    std::string bytes = Encoder(channels.size(), loops).encode(channels);
    float highest = 0;
    for (const Samples& channel : decode_ogg(bytes).channels) highest = std::max(highest, peak(channel));
    if (highest < ceiling) return bytes;
    // The gain aims 5% under the ceiling, since the next encoding moves the peaks again. A peak of
    // 1.0 against a ceiling of about 0.891 gives a gain of 0.847. The gain is applied to the
    // samples kept here, not to the decoded ones, so coding losses do not pile up.
    for (Samples& channel : channels) amplify(channel, margin * ceiling / highest);
  }
}

std::string encode_speech(const Samples& samples, int rate) {
  const Owned<OggOpusComments, ope_comments_destroy> comments(ope_comments_create());
  int error = OPE_OK;
  // A pull encoder keeps its finished pages until they are asked for. The settings below have to
  // be made before the first samples are written.
  const Owned<OggOpusEnc, ope_encoder_destroy> encoder(ope_encoder_create_pull(comments.get(), rate, 1, 0, &error));
  if (!encoder) throw std::runtime_error(std::string("the Opus encoder did not start: ") + ope_strerror(error));
  const auto check = [](int status) {
    if (status != OPE_OK) throw std::runtime_error(std::string("the Opus encoder failed: ") + ope_strerror(status));
  };
  constexpr int serial_number = 1;
  // Without this the library picks a serial number at random, and the bytes would differ from run
  // to run.
  check(ope_encoder_ctl(encoder.get(), OPE_SET_SERIALNO(serial_number)));
  check(ope_encoder_ctl(encoder.get(), OPE_SET_COMMENT_PADDING(0)));
  check(ope_encoder_ctl(encoder.get(), OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE)));
  check(ope_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(speech_bitrate)));
  check(ope_encoder_ctl(encoder.get(), OPUS_SET_EXPERT_FRAME_DURATION(speech_frame)));
  check(ope_encoder_write_float(encoder.get(), samples.data(), static_cast<int>(samples.size())));
  // Draining codes what is still buffered and ends the stream, so it has to come after the last
  // write and before the pages are collected.
  check(ope_encoder_drain(encoder.get()));
  std::string bytes;
  unsigned char* page = nullptr;
  for (opus_int32 length = 0; ope_encoder_get_page(encoder.get(), &page, &length, 1) != 0;) {
    // The page is the encoder's own memory and lasts until the next call on it, so its bytes are
    // copied at once.
    bytes.append(reinterpret_cast<const char*>(page), static_cast<std::size_t>(length));
  }
  return bytes;
}

namespace {

DecodedOgg decode_opus(std::string_view bytes) {
  int error = 0;
  const Owned<OggOpusFile, op_free> file(
      op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &error));
  if (!file) throw std::runtime_error("not an Ogg Opus file");
  const int channels = op_channel_count(file.get(), -1);
  DecodedOgg decoded{Channels(channels), opus_rate};
  std::vector<float> interleaved(chunk_length * channels);
  // The count is in samples per channel, not in floats: 0 is the end and a negative one an error.
  // In stereo, frame 3 of channel 1 lies at index 3 * 2 + 1 = 7.
  for (int count;
       (count = op_read_float(file.get(), interleaved.data(), static_cast<int>(interleaved.size()), nullptr)) != 0;) {
    if (count < 0) throw std::runtime_error("a damaged Ogg Opus file");
    for (int frame = 0; frame < count; ++frame) {
      for (int channel = 0; channel < channels; ++channel) {
        decoded.channels[channel].push_back(interleaved[frame * channels + channel]);
      }
    }
  }
  return decoded;
}

}  // namespace

DecodedOgg decode_ogg(std::string_view bytes) {
  // Opus is tried first, and the test leaves `bytes` as it was, so the Vorbis reader below still
  // starts at the first byte.
  if (op_test(nullptr, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == 0) {
    return decode_opus(bytes);
  }
  OggVorbis_File file;
  // The reader moves the start of `bytes`, which is this function's own copy of the view. With no
  // seek function given, the library reads the file straight through from front to back.
  if (ov_open_callbacks(&bytes, &file, nullptr, 0, {.read_func = read_bytes}) != 0) {
    throw std::runtime_error("not an Ogg Vorbis file");
  }
  DecodedOgg decoded{Channels(ov_info(&file, -1)->channels), static_cast<int>(ov_info(&file, -1)->rate),
                     vorbis_comment_query_count(ov_comment(&file, -1), loop_tag) > 0};
  float** buffer = nullptr;
  for (long count; (count = ov_read_float(&file, &buffer, chunk_length, nullptr)) > 0;) {
    for (Samples& channel : decoded.channels) {
      channel.insert(channel.end(), *buffer, *buffer + count);
      // This steps through the library's list of channel pointers. The next read sets `buffer`
      // afresh.
      ++buffer;
    }
  }
  ov_clear(&file);
  return decoded;
}

}  // namespace wf::bake::sound
