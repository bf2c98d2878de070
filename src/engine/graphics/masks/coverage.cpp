/*
 * Adds up on the processor how solid a set of overlapping pictures comes out. The constructor
 * fixes a clear grid over the asked area, and each draw then blends one picture into it, so what a
 * later draw adds depends on what is already there. Drawing works backwards: each cell within
 * reach of the picture's ink is mapped into the picture and takes the filtered alpha found at that
 * point.
 */
#include "engine/graphics/masks/coverage.hpp"

namespace wf {
namespace {

constexpr double max_cells_across = 2048;

Rect whole_pixels_around(const Rect& box) {
  return {std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
}

// At least one cell, even for an empty area. A side of 5000 pixels gets 2048 cells, each about
// 2.44 pixels wide.
int cells_across(double length) { return static_cast<int>(std::clamp(length, 1.0, max_cells_across)); }

/// A picture's alpha, filtered between its pixels.
class AlphaSampler {
 public:
  explicit AlphaSampler(const Picture& picture)
      : alpha_(picture.opaque ? nullptr : picture.sheet->alpha(picture.cell)),
        width_(static_cast<int>(picture.sheet->cell_size().x)),
        height_(static_cast<int>(picture.sheet->cell_size().y)) {}

  /// The point must lie in the picture.
  double at(Vec2 point) const {
    if (!alpha_) return 255;
    // Pixel centres lie at halves. For x = 2.25, shifted is 2.75, so pixels 1 and 2 are mixed with
    // weight 0.75 towards pixel 2, whose centre is at 2.5.
    const Vec2 shifted = point + both(0.5);
    const int right = static_cast<int>(shifted.x);
    const int below = static_cast<int>(shifted.y);
    const auto across = [&](int y) {
      const std::uint8_t* row = alpha_ + static_cast<std::size_t>(y) * width_;
      // At the picture's edges the clamped index repeats the outermost pixel, so no read leaves
      // the row.
      return lerp(row[std::max(right - 1, 0)], row[std::min(right, width_ - 1)], shifted.x - right);
    };
    return lerp(across(std::max(below - 1, 0)), across(std::min(below, height_ - 1)), shifted.y - below);
  }

 private:
  const std::uint8_t* alpha_;
  int width_;
  int height_;
};

}  // namespace

Coverage::Coverage(const Rect& area)
    : area_(whole_pixels_around(area)),
      columns_(cells_across(area_.width())),
      rows_(cells_across(area_.height())),
      alpha_(static_cast<std::size_t>(columns_) * rows_) {}

void Coverage::draw(const Picture& picture, const Transform& transform, double alpha) {
  if (!picture.ink) return;
  const Vec2 grid{1.0 * columns_, 1.0 * rows_};
  const Transform to_cells = Transform::of({.scale = grid / area_.size()}).about(area_.top_left()) * transform;
  const Transform to_picture = to_cells.inverse();
  // A scale of zero has no finite inverse; such a picture covers nothing.
  if (!to_cells.finite() || !to_picture.finite()) return;

  // Filtering carries ink into the neighbouring pixels, hence one more pixel, but never beyond the
  // picture, as the sampler requires.
  const Rect source = picture.ink->grown(1).within(picture.area);
  const Rect cells = whole_pixels_around(to_cells(source)).within(Rect::at({}, grid));
  const AlphaSampler sampler(picture);
  for (int row = static_cast<int>(cells.top); row < cells.bottom; ++row) {
    std::uint8_t* out = &alpha_[static_cast<std::size_t>(row) * columns_];
    for (int column = static_cast<int>(cells.left); column < cells.right; ++column) {
      if (out[column] == 255) continue;
      const Vec2 point = to_picture(Vec2{column + 0.5, row + 0.5});
      if (!source.contains(point)) continue;
      // Only what is still clear can be filled: 128 drawn over 128 adds 128 * 127 / 255 = 63.75,
      // rounded to 64, which makes 192. With `alpha` at most 1 the sum cannot pass 255.
      const double added = sampler.at(point) * alpha * (255 - out[column]) / 255;
      out[column] += static_cast<std::uint8_t>(added + 0.5);  // NOLINT(bugprone-incorrect-roundings): never negative
    }
  }
}

}  // namespace wf
