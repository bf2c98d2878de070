/*
 * Turns an image of premultiplied pixels, with alpha in the top byte, into the bytes of a PNG.
 * encode_png writes one palette index per pixel if with_palette gives a result, and otherwise
 * three or four bytes per pixel. Either way it hands png_file a small function that appends one
 * pixel; png_file builds the rows, packs them and joins the chunks in the order that PNG requires.
 */
#include <libdeflate.h>

#include "bake/image/palette.hpp"
#include "platform/owned.hpp"

namespace wf::bake {
namespace {

constexpr int compression_level = 7;

enum class ColourType : char { rgb = 2, palette = 3, rgba = 6 };

std::string big_endian(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string chunk(const std::string& name, const std::string& data) {
  const std::string body = name + data;
  // The length counts the data alone, while the checksum covers the name too.
  return big_endian(data.size()) + body + big_endian(libdeflate_crc32(0, body.data(), body.size()));
}

/// Red, green and blue, no longer multiplied by alpha.
void add_straight_colour(std::string& bytes, std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  for (const int shift : {16, 8, 0}) {
    const std::uint32_t value = pixel >> shift & 0xFF;
    // A stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128; adding half of alpha rounds to
    // the nearest. At alpha 0 the division is skipped, and the minimum keeps a channel larger than
    // its alpha from wrapping round in the byte.
    bytes += char(alpha == 0 || alpha == 255 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha));
  }
}

std::string deflated(const std::string& bytes) {
  const Owned<libdeflate_compressor, libdeflate_free_compressor> compressor(
      libdeflate_alloc_compressor(compression_level));
  std::string packed(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
  packed.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
  return packed;
}

/// Rows go unfiltered: flat colours pack as well that way, and nothing decodes faster.
template <class AddPixel>
std::string png_file(const Image& image, ColourType type, const std::string& tables, AddPixel add_pixel) {
  std::string rows;
  // The inner loop advances the index, so the pixels must make up whole rows of image.width.
  for (std::size_t index = 0; index < image.pixels.size();) {
    rows += '\0';
    for (int x = 0; x < image.width; ++x) add_pixel(rows, index++);
  }
  const std::string header = big_endian(image.width) + big_endian(image.height) + std::string{8, char(type), 0, 0, 0};
  return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + tables + chunk("IDAT", deflated(rows)) + chunk("IEND", "");
}

}  // namespace

std::string encode_png(const Image& image) {
  const bool with_alpha = std::ranges::any_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 != 255; });
  if (const auto paletted = with_palette(image)) {
    std::string colours, alphas;
    // PLTE has no room for alpha, so it goes into tRNS, one byte per colour in the same order.
    for (const std::uint32_t colour : paletted->colours) {
      add_straight_colour(colours, colour);
      alphas += char(colour >> 24);
    }
    return png_file(image, ColourType::palette, chunk("PLTE", colours) + (with_alpha ? chunk("tRNS", alphas) : ""),
                    [&](std::string& rows, std::size_t index) { rows += char(paletted->indices[index]); });
  }
  return png_file(image, with_alpha ? ColourType::rgba : ColourType::rgb, "",
                  [&](std::string& rows, std::size_t index) {
                    add_straight_colour(rows, image.pixels[index]);
                    if (with_alpha) rows += char(image.pixels[index] >> 24);
                  });
}

}  // namespace wf::bake
