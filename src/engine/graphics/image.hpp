#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device.hpp"

namespace wf {

/// Rows of RGBA bytes, from the top.
struct Image {
  static constexpr int channels = 4;

  PixelSize size;
  std::vector<std::uint8_t> pixels;

  const std::uint8_t* at(int x, int y) const {
    return pixels.data() + (static_cast<std::size_t>(y) * size.width + x) * channels;
  }
  std::uint8_t alpha(int x, int y) const { return at(x, y)[3]; }
};

/// The bytes of a PNG file.
std::string encode_png(const Image& image);
/// Reads an 8-bit PNG that is not interlaced. Throws LoadError.
Image decode_png(std::string_view file);

}  // namespace wf
