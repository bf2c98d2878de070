/*
 * Works on premultiplied pixels: compares colours, finds the drawn area, copies clipped blocks and
 * halves the size. Picture's methods build on these, cutting in whole units and moving the origin
 * along, so that what is drawn keeps its place relative to it.
 */
#include "bake/image/image.hpp"
#include <array>

namespace wf::bake {

bool look_alike(std::uint32_t first, std::uint32_t second, int tolerance) {
  // Alpha, at shift 24, is left out.
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    return std::abs(int(first >> shift & 0xFF) - int(second >> shift & 0xFF)) <= tolerance;
  });
}

Box Image::inked(int threshold) const {
  Box box;
  for (int y = 0; y < height; ++y) {
    int first = 0;
    while (first < width && alpha(first, y) <= threshold) ++first;
    if (first == width) continue;
    // The scan back needs no bound, as it stops at the first inked pixel at the latest.
    int last = width - 1;
    while (alpha(last, y) <= threshold) --last;
    box.add(Box::at(first, y, last + 1 - first, 1));
  }
  return box;
}

void Image::paste(const Image& other, int x, int y) {
  // With x at -3, copying starts at the other image's column 3 and lands in column 0.
  const int first = std::max(0, -x);
  const int count = std::min(other.width, width - x) - first;
  if (count <= 0) return;
  for (int row = std::max(0, -y); row < std::min(other.height, height - y); ++row) {
    std::copy_n(&other.pixels[std::size_t(row) * other.width + first], count, &at(x + first, y + row));
  }
}

Image Image::halved() const {
  // Two channels are summed at once, each in 16 bits of its own.
  constexpr std::uint32_t lanes = 0x00FF00FF;
  // Adds 2 to each sum before the division by 4, so 1, 1, 1 and 0 average to 1. A lane reaches at
  // most 1022 and cannot spill into its neighbour.
  constexpr std::uint32_t rounding = 0x00020002;
  // An odd last row or column is dropped.
  Image half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      std::uint32_t even = rounding;
      std::uint32_t odd = rounding;
      for (const auto pixel :
           {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)}) {
        even += pixel & lanes;
        odd += pixel >> 8 & lanes;
      }
      half.at(x, y) = (even >> 2 & lanes) | (odd >> 2 & lanes) << 8;
    }
  }
  return half;
}

Picture Picture::reframed(const Box& box) const {
  const int left = int(std::lround(box.left + origin.x));
  const int top = int(std::lround(box.top + origin.y));
  Image framed(int(std::lround(box.width())) * density, int(std::lround(box.height())) * density);
  framed.paste(image, -left * density, -top * density);
  return {std::move(framed), origin - Point{double(left), double(top)}};
}

Picture Picture::trimmed() const {
  const Box ink = image.inked();
  if (ink.empty()) return {};
  // Ink from dense column 5 to 9 spans 2.5 to 4.5 units and is widened to 2 to 5 before the origin
  // is taken off, so the cut falls on whole units from the image's corner.
  return reframed(Matrix::moving(origin * -1) * (Matrix::scaling(1.0 / density) * ink).rounded_out());
}

}  // namespace wf::bake
