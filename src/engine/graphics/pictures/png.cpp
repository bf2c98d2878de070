/*
 * Reads and writes PNG files held in memory. Decoding gathers the chunks, inflates the joined
 * pixel data, then undoes the filter of each row and widens it to four channels. It takes 8-bit
 * files without interlacing, and reports what it refuses by throwing LoadError. Encoding writes
 * RGBA rows without a filter, in a form that the decoder here reads back.
 */
#include <libdeflate.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "engine/graphics/image.hpp"
#include "engine/graphics/pictures/load_error.hpp"
#include "platform/owned.hpp"

namespace wf {
namespace {

using Byte = std::uint8_t;

constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";
constexpr std::size_t chunk_overhead = 12;  // length, name and checksum
constexpr std::size_t header_length = 13;
constexpr std::uint32_t max_side = 16384;
constexpr std::uint32_t max_pixels = 64 << 20;
// Deflate cannot pack tighter than this, so the packed size sets a limit on the pixels a file can
// really hold.
constexpr std::size_t max_deflate_ratio = 1032;
constexpr int compression_level = 3;

// The values are those stored in the file, as bytes are cast straight to these two types. A cast
// can yield a value that is not listed, so the switches over them throw at the end where it
// matters.
enum class ColourType : Byte { grey = 0, rgb = 2, palette = 3, grey_alpha = 4, rgba = 6 };
enum class Filter : Byte { none, left, up, average, paeth };

// The palette and transparency are views into the file, which must outlive them. The pixel data
// may be split over several chunks, so it is joined in a string of its own.
struct Chunks {
  PixelSize size;
  ColourType type = ColourType::rgba;
  std::string_view palette;
  std::string_view transparency;
  std::string packed;
};

// The highest byte comes first: 0, 0, 1, 2 is 258. With fewer than four bytes it reads those there
// are, and the length check in read_chunks() then refuses the file.
std::uint32_t read_number(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<Byte>(byte);
  return value;
}

std::string number(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string chunk(const std::string& name, const std::string& data) {
  const std::string body = name + data;
  // The checksum covers the name and the data, but not the length.
  return number(data.size()) + body + number(libdeflate_crc32(0, body.data(), body.size()));
}

std::size_t bytes_per_pixel(ColourType type) {
  switch (type) {
    case ColourType::grey:
    case ColourType::palette: return 1;
    case ColourType::grey_alpha: return 2;
    case ColourType::rgb: return 3;
    case ColourType::rgba: return 4;
  }
  throw LoadError("unknown colour type");
}

void read_header(std::string_view data, Chunks& chunks) {
  require(data.size() == header_length, "damaged header");
  const std::uint32_t width = read_number(data);
  const std::uint32_t height = read_number(data.substr(4));
  // The sides are checked first, so the product is at most 2^28 and cannot overflow 32 bits.
  require(width > 0 && height > 0 && width <= max_side && height <= max_side && width * height <= max_pixels,
          "absurd size");
  require(data[8] == 8 && data[12] == 0, "interlaced, or not 8 bits deep");
  chunks.size = {static_cast<int>(width), static_cast<int>(height)};
  chunks.type = static_cast<ColourType>(data[9]);
}

Chunks read_chunks(std::string_view file) {
  require(file.starts_with(signature), "not a PNG file");
  file.remove_prefix(signature.size());
  Chunks chunks;
  while (true) {
    const std::size_t length = read_number(file);
    // Must come before the substr calls below, which rely on these bytes being there. It also ends
    // the loop for a file without IEND: each round takes off at least 12 bytes.
    require(file.size() >= chunk_overhead + length, "cut off");
    const std::string_view name = file.substr(4, 4);
    const std::string_view data = file.substr(8, length);
    if (name == "IEND") break;
    if (name == "IHDR") read_header(data, chunks);
    if (name == "PLTE") chunks.palette = data;
    if (name == "tRNS") chunks.transparency = data;
    if (name == "IDAT") chunks.packed += data;
    file.remove_prefix(chunk_overhead + length);
  }
  // read_header() refuses a width of 0, so a positive one shows that a header was read.
  require(chunks.size.width > 0, "no header");
  return chunks;
}

void inflate(std::string_view packed, Byte* out, std::size_t size) {
  const Owned<libdeflate_decompressor, libdeflate_free_decompressor> inflater(libdeflate_alloc_decompressor());
  // With null for the actual size, libdeflate accepts only data that fills `size` bytes exactly;
  // too little fails as too much does.
  require(libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), out, size, nullptr) ==
              LIBDEFLATE_SUCCESS,
          "damaged pixels");
}

// Picks the neighbour nearest to left + up - corner; ties go to left, then up. For 10, 20 and 12
// the estimate is 18, the distances are 8, 2 and 6, and the answer is 20.
int paeth(int left, int up, int corner) {
  const int off_left = std::abs(up - corner);
  const int off_up = std::abs(left - corner);
  const int off_corner = std::abs(left + up - 2 * corner);
  if (off_left <= off_up && off_left <= off_corner) return left;
  return off_up <= off_corner ? up : corner;
}

void unfilter(Filter filter, Byte* row, const Byte* above, std::size_t length, std::size_t pixel) {
  // Works in place from left to right, since each byte needs the restored one a pixel before it.
  // The first pixel has no left neighbour and takes 0 instead. Sums wrap at 256, as the format
  // wants: 200 + 100 is 44.
  const auto add = [&](auto predict) {
    for (std::size_t i = 0; i < pixel; ++i) row[i] += predict(0, above[i], 0);
    for (std::size_t i = pixel; i < length; ++i) row[i] += predict(row[i - pixel], above[i], above[i - pixel]);
  };
  switch (filter) {
    case Filter::none: return;
    case Filter::left: return add([](int left, int, int) { return left; });
    case Filter::up: return add([](int, int up, int) { return up; });
    case Filter::average: return add([](int left, int up, int) { return (left + up) / 2; });
    case Filter::paeth: return add(paeth);
  }
  throw LoadError("unknown filter");
}

using Pixel = std::array<Byte, Image::channels>;

/// What each value of a one-byte pixel stands for.
std::array<Pixel, 256> colour_table(const Chunks& chunks) {
  std::array<Pixel, 256> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i].fill(static_cast<Byte>(i));
    table[i][3] = 255;
    if (chunks.type != ColourType::palette) continue;
    // A palette of 6 bytes fills entries 0 and 1; later ones stay grey. Entries beyond the
    // transparency data stay solid.
    if (3 * i + 3 <= chunks.palette.size()) std::memcpy(table[i].data(), &chunks.palette[3 * i], 3);
    if (i < chunks.transparency.size()) table[i][3] = static_cast<Byte>(chunks.transparency[i]);
  }
  return table;
}

void expand(ColourType type, const std::array<Pixel, 256>& table, const Byte* in, Byte* out, std::size_t width) {
  const auto each = [&](auto pixel_at) {
    for (std::size_t x = 0; x < width; ++x) {
      const Pixel pixel = pixel_at(x);
      std::memcpy(out + x * Image::channels, pixel.data(), Image::channels);
    }
  };
  switch (type) {
    case ColourType::rgba: std::memcpy(out, in, width * Image::channels); return;
    case ColourType::rgb:
      return each([in](std::size_t x) {
        Pixel pixel;
        std::memcpy(pixel.data(), in + 3 * x, pixel.size());  // one load; the byte too many is there to be read
        pixel[3] = 255;
        return pixel;
      });
    case ColourType::grey_alpha:
      return each([in](std::size_t x) { return Pixel{in[2 * x], in[2 * x], in[2 * x], in[2 * x + 1]}; });
    case ColourType::grey:
    case ColourType::palette: return each([&](std::size_t x) { return table[in[x]]; });
  }
}

}  // namespace

Image decode_png(std::string_view file) {
  const Chunks chunks = read_chunks(file);
  const std::size_t width = chunks.size.width;
  const std::size_t height = chunks.size.height;
  const std::size_t pixel = bytes_per_pixel(chunks.type);
  const std::size_t length = width * pixel;
  const std::size_t filtered_size = (length + 1) * height;
  // Refuses a false size before memory is taken for it: 1000 by 1000 in RGBA makes 4001000
  // filtered bytes, which need at least 3876 packed ones.
  require(filtered_size / max_deflate_ratio <= chunks.packed.size(), "too few pixels");

  // Fresh memory costs more than the decoding does, so one buffer serves both: the filtered rows lie at its end, and
  // the finished rows grow from its start without ever catching up with them.
  Image image{chunks.size, std::vector<Byte>((width * Image::channels + 1) * height)};
  const Byte* in = image.pixels.data() + image.pixels.size() - filtered_size;
  inflate(chunks.packed, image.pixels.data() + image.pixels.size() - filtered_size, filtered_size);

  const auto table = colour_table(chunks);
  // The extra byte is the one that expand() reads past the last RGB pixel. Both buffers need it,
  // as they swap places. `above` starts as zeros, which is what the first row's filter expects.
  std::vector<Byte> row(length + 1);
  std::vector<Byte> above(length + 1);
  for (std::size_t y = 0; y < height; ++y, in += length + 1) {
    // The row is copied out because the finished row may be written over the very bytes it came
    // from.
    std::memcpy(row.data(), in + 1, length);
    unfilter(static_cast<Filter>(in[0]), row.data(), above.data(), length, pixel);
    expand(chunks.type, table, row.data(), &image.pixels[y * width * Image::channels], width);
    // Filters refer to the row above as it was before widening, so that form is kept for the next
    // round.
    row.swap(above);
  }
  image.pixels.resize(width * height * Image::channels);
  return image;
}

std::string encode_png(const Image& image) {
  std::string rows;
  for (int y = 0; y < image.size.height; ++y) {
    rows += static_cast<char>(Filter::none);
    rows.append(image.at(0, y), image.at(0, y + 1));
  }
  const Owned<libdeflate_compressor, libdeflate_free_compressor> deflater(
      libdeflate_alloc_compressor(compression_level));
  std::string packed(libdeflate_zlib_compress_bound(deflater.get(), rows.size()), '\0');
  // The bound leaves room for the worst case; the string is then cut to the length really written.
  packed.resize(libdeflate_zlib_compress(deflater.get(), rows.data(), rows.size(), packed.data(), packed.size()));

  // Two numbers of 4 bytes and these 5 make the 13 of header_length. The zeros stand for
  // compression, filter method and no interlacing.
  const std::string header = number(image.size.width) + number(image.size.height) +
                             std::string{8, static_cast<char>(ColourType::rgba), 0, 0, 0};
  return std::string(signature) + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

}  // namespace wf
