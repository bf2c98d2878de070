#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/image/geometry.hpp"

namespace wf::bake {

/// Everything is drawn with this many pixels to a unit; the 1x pictures are averaged from that.
constexpr int density = 2;

/// Pixels in rows, each 0xAARRGGBB with the colour already multiplied by alpha (Cairo's ARGB32).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

  std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  int alpha(int x, int y) const { return int(at(x, y) >> 24); }
  bool operator==(const Image&) const = default;

  /// The box of the pixels whose alpha is above `threshold`.
  Box inked(int threshold = 0) const;
  /// Replaces pixels with those of `other`, whose corner goes to (x, y). What falls outside is dropped.
  void paste(const Image& other, int x, int y);
  Image halved() const;
};

/// A dense image that knows where it lies: `origin` is in 1x pixels from its corner.
struct Picture {
  Image image;
  Point origin;

  bool operator==(const Picture&) const = default;
  bool empty() const { return image.pixels.empty(); }
  /// What it covers, in 1x pixels from the origin.
  Box box() const {
    return Box::at(-origin.x, -origin.y, double(image.width) / density, double(image.height) / density);
  }
  /// The same picture cut or padded to `box`, which is given from the origin and snapped to whole pixels.
  Picture reframed(const Box& box) const;
  /// Without its clear margins; empty if nothing is drawn.
  Picture trimmed() const;
};

/// Whether red, green and blue each differ by no more than `tolerance`, of 255.
bool look_alike(std::uint32_t first, std::uint32_t second, int tolerance);

std::string encode_png(const Image& image);

}  // namespace wf::bake
