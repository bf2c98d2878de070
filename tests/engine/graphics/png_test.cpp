/*
 * Checks the PNG decoder against libpng. One helper has libpng write a generated image in a given
 * format, the other has libpng read it back as RGBA, and the test expects the decoder to give the
 * same bytes from the same file.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "engine/graphics/image.hpp"

namespace wf {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr PixelSize size{37, 64};

/// A file from libpng, with ramps and noise so that it picks every filter.
std::string written(png_uint_32 format) {
  png_image png{.version = PNG_IMAGE_VERSION, .width = size.width, .height = size.height, .format = format};
  // Set before the palette is sized, since the size macro reads it. With 256 entries every byte is
  // a valid index.
  png.colormap_entries = 256;
  Bytes palette(PNG_IMAGE_COLORMAP_SIZE(png));
  // The term i / 256 keeps entries apart: i * 7 repeats every 256 bytes, so with four channels
  // entry 64 would otherwise equal entry 0.
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  Bytes pixels(PNG_IMAGE_SIZE(png));
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::size_t x = i % PNG_IMAGE_ROW_STRIDE(png);
    const std::size_t y = i / PNG_IMAGE_ROW_STRIDE(png);
    const std::size_t patterns[] = {3 * x + 90 * y, x * x, x * y / 4, i * i * i % 251 / 16 + x + y};
    // The 64 rows fall into four bands of 16, one for each pattern.
    pixels[i] = static_cast<std::uint8_t>(patterns[y / 16]);
  }
  std::string file(PNG_IMAGE_PNG_SIZE_MAX(png), '\0');
  png_alloc_size_t length = file.size();
  EXPECT_TRUE(png_image_write_to_memory(&png, file.data(), &length, 0, pixels.data(), 0, palette.data()));
  // The buffer had the largest possible size; the write has set length to the bytes really used.
  return file.substr(0, length);
}

Bytes read_by_libpng(const std::string& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  png_image_begin_read_from_memory(&png, file.data(), file.size());
  // Set after the header is read, which fills in the structure, and before the size is computed
  // from it.
  png.format = PNG_FORMAT_RGBA;
  Bytes pixels(PNG_IMAGE_SIZE(png));
  EXPECT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
  return pixels;
}

TEST(PngTest, EveryColourTypeDecodesAsLibpngHasIt) {
  for (const png_uint_32 format :
       std::initializer_list<png_uint_32>{PNG_FORMAT_GRAY, PNG_FORMAT_GA, PNG_FORMAT_RGB, PNG_FORMAT_RGBA,
                                          PNG_FORMAT_RGB_COLORMAP, PNG_FORMAT_RGBA_COLORMAP}) {
    const std::string file = written(format);
    const Image image = decode_png(file);
    EXPECT_EQ(image.size, size);
    EXPECT_TRUE(image.pixels == read_by_libpng(file)) << "format " << format;
  }
}

}  // namespace
}  // namespace wf
