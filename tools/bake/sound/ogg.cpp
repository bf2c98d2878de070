#include "bake/sound/ogg.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <stdexcept>

namespace wf::bake::sound {
namespace {

constexpr const char* loop_tag = "LOOP";
constexpr std::size_t chunk_length = 4096;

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

  std::string encode(const Channels& channels) && {
    const std::size_t length = channels.front().size();
    for (std::size_t start = 0; start < length; start += chunk_length) {
      const std::size_t count = std::min(chunk_length, length - start);
      float** buffer = vorbis_analysis_buffer(&state_, count);
      for (const Samples& channel : channels) std::copy_n(channel.begin() + start, count, *buffer++);
      submit(count);
    }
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
    write_pages();
  }

  void submit(int count) {
    vorbis_analysis_wrote(&state_, count);
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;)
        ogg_stream_packetin(&stream_, &packet);
    }
  }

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
    for (Samples& channel : channels) amplify(channel, margin * ceiling / highest);
  }
}

DecodedOgg decode_ogg(std::string_view bytes) {
  OggVorbis_File file;
  if (ov_open_callbacks(&bytes, &file, nullptr, 0, {.read_func = read_bytes}) != 0) {
    throw std::runtime_error("not an Ogg Vorbis file");
  }
  DecodedOgg decoded{Channels(ov_info(&file, -1)->channels),
                     vorbis_comment_query_count(ov_comment(&file, -1), loop_tag) > 0};
  float** buffer = nullptr;
  for (long count; (count = ov_read_float(&file, &buffer, chunk_length, nullptr)) > 0;) {
    for (Samples& channel : decoded.channels) {
      channel.insert(channel.end(), *buffer, *buffer + count);
      ++buffer;
    }
  }
  ov_clear(&file);
  return decoded;
}

}  // namespace wf::bake::sound
