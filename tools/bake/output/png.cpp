/*
 * Encodes an image of premultiplied pixels as a PNG with three bytes per pixel, or four if some
 * pixel is not opaque. scanlines undoes the premultiplying and lays out the rows, deflated packs
 * them, and encode_png wraps the result in chunks.
 */
#include <libdeflate.h>

#include <memory>

#include "bake/output/image.hpp"

namespace wf::bake {
namespace {

constexpr int compression_level = 5;
constexpr char colour_type_rgb = 2;
constexpr char colour_type_rgba = 6;

std::string big_endian(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string chunk(const std::string& name, const std::string& data) {
  const std::string body = name + data;
  return big_endian(data.size()) + body + big_endian(libdeflate_crc32(0, body.data(), body.size()));
}

/// Rows with straight alpha and no filter: flat colours pack as well that way, and nothing decodes faster.
std::string scanlines(const Image& image, bool with_alpha) {
  // The size is exact, because the loops below write through a bare pointer: 2x2 pixels with alpha
  // take 2 * (1 + 2 * 4) = 18 bytes.
  std::string bytes(std::size_t(image.height) * (1 + image.width * (with_alpha ? 4 : 3)), '\0');
  char* out = bytes.data();
  for (int y = 0; y < image.height; ++y) {
    // Skips the filter byte that begins each row; it is already 0, which means no filter.
    ++out;
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t pixel = image.at(x, y);
      const std::uint32_t alpha = pixel >> 24;
      // The shifts pick red, green and blue in turn, the order PNG wants. A stored 20 at alpha 51
      // becomes (20 * 255 + 25) / 51 = 100.
      for (const int shift : {16, 8, 0}) {
        const std::uint32_t value = pixel >> shift & 0xFF;
        *out++ = char(alpha == 0 || alpha == 255 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha));
      }
      if (with_alpha) *out++ = char(alpha);
    }
  }
  return bytes;
}

std::string deflated(const std::string& bytes) {
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(compression_level), libdeflate_free_compressor);
  std::string packed(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
  // The buffer had the worst-case size, so it is cut to the bytes really written.
  packed.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
  return packed;
}

}  // namespace

std::string encode_png(const Image& image) {
  const bool with_alpha = std::ranges::any_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 != 255; });
  const std::string header = big_endian(image.width) + big_endian(image.height) +
                             std::string{8, with_alpha ? colour_type_rgba : colour_type_rgb, 0, 0, 0};
  return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", deflated(scanlines(image, with_alpha))) +
         chunk("IEND", "");
}

}  // namespace wf::bake
