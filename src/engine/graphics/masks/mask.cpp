/*
 * Builds masks, each a bounding box plus, unless it is a plain box, a grid of runs stretched over
 * it. Ellipses and polygons are traced by asking about cell centres. A sprite's picture that is
 * neither scaled nor turned is read straight from its alpha and kept in the sprite's data, while
 * other figures are first drawn into a Coverage. Pixel masks end in `trimmed`, which makes the
 * bounds tight. The runs are never changed once a mask holds them, so copies and moved masks share
 * them.
 */
#include "engine/graphics/mask.hpp"

#include "engine/graphics/masks/coverage.hpp"
#include "engine/graphics/masks/runs.hpp"
#include "engine/graphics/skeleton/pieces.hpp"

namespace wf {
namespace {

// An outline is traced finely even when it is small, as its instance may be scaled up.
constexpr double least_outline_cells = 64;
constexpr double most_outline_cells = 1024;

// If a side is infinite or NaN, so is the width or the height, which makes these two checks
// enough.
bool finite(const Rect& box) { return std::isfinite(box.width()) && std::isfinite(box.height()); }

/// Asks `inside` about points all over the box.
template <class Inside>
Runs trace(const Rect& box, Inside inside) {
  // The two sides are clamped separately: a box of 10 by 200 is traced with 64 by 200 cells.
  const auto cells = [](double side) { return std::clamp(std::ceil(side), least_outline_cells, most_outline_cells); };
  const Vec2 grid{cells(box.width()), cells(box.height())};
  const Vec2 cell = box.size() / grid;
  return Runs(static_cast<int>(grid.x), static_cast<int>(grid.y), [&](int column, int row) {
    return inside(box.top_left() + Vec2{column + 0.5, row + 0.5} * cell);
  });
}

}  // namespace

Mask::Mask(const Rect& bounds, Runs runs) : bounds_(bounds), runs_(std::make_shared<const Runs>(std::move(runs))) {}

Mask Mask::box(const Rect& box) {
  Mask mask;
  // Joining the two opposite corners puts a box with swapped sides in order: left 10 and right 4
  // become left 4 and right 10.
  if (finite(box)) mask.bounds_ = Rect::at(box.top_left(), {}).joined({box.right, box.bottom, box.right, box.bottom});
  return mask;
}

Mask Mask::ellipse(const Rect& box) {
  const auto bounds = Mask::box(box).bounds_;
  if (!bounds) return {};
  // Dividing by the box's size turns the ellipse into a circle of diameter 1, hence the 0.5.
  return {*bounds, trace(*bounds, [&](Vec2 point) { return length((point - box.centre()) / box.size()) <= 0.5; })};
}

Mask Mask::polygon(std::span<const Vec2> points) {
  const Rect bounds = Rect::holding(points);
  if (!finite(bounds)) return {};
  Runs runs = trace(bounds, [&](Vec2 point) { return inside_polygon(point, points); });
  // A polygon too thin to hold the centre of any cell gives the empty mask.
  return runs.empty() ? Mask{} : Mask{bounds, std::move(runs)};
}

Mask Mask::of(const Figure& figure, int threshold, const Placement& placement) {
  const auto sprite = figure.sprite().data();
  if (!sprite) return {};
  // Here the mask is the picture's own pixels moved into place, so it is worked out once for each
  // frame and threshold. Fractional positions move the bounds and do not filter the pixels anew.
  if (!sprite->skeleton && placement.scale == both(1) && placement.angle == 0) {
    const int frame = SpriteData::shown_frame(figure.frame, figure.frame_count());
    const auto [known, is_new] = sprite->masks.try_emplace({frame, threshold});
    if (is_new) known->second = of(sprite->frames[frame], threshold);
    return known->second.moved(placement.pos - sprite->origin);
  }

  const auto box = figure.box(placement);
  if (!box) return {};
  // Filtering spreads the ink by half a pixel of the picture.
  const Rect area = box->grown(std::max({1.0, std::abs(placement.scale.x), std::abs(placement.scale.y)}));
  // Coverage must be given a finite area.
  if (!finite(area)) return {};
  Coverage coverage(area);
  const Transform root = Transform::of(placement);
  if (sprite->skeleton) {
    visit_pieces(*figure.posture(), root, [&](const Picture& picture, const Transform& transform, const auto& piece) {
      coverage.draw(picture, transform, piece.alpha);
    });
  } else {
    coverage.draw(sprite->picture(figure.frame), root.about(sprite->origin), 1);
  }
  // The threshold applies to the blended alpha, not to each piece: two pieces of alpha 100 that
  // overlap give 161, which is above a threshold of 128.
  return trimmed(coverage.area(), Runs(coverage.columns(), coverage.rows(),
                                       [&](int column, int row) { return coverage.at(column, row) > threshold; }));
}

Mask Mask::of(const Sprite& sprite, int threshold) {
  if (!sprite.is_skeleton()) return of(Figure(sprite), threshold);
  // Frame 0 stands for the rest pose. The overload called below leaves a skeleton's `masks` alone,
  // so the entry being filled is not disturbed.
  const auto [known, is_new] = sprite.data()->masks.try_emplace({0, threshold});
  if (is_new) known->second = of(Figure(sprite, rest_pose), threshold);
  return known->second;
}

Mask Mask::of(const Picture& picture, int threshold) {
  // No alpha is above 255, so such a threshold leaves nothing.
  if (!picture.ink || threshold >= 255) return {};
  const std::uint8_t* alpha = picture.opaque ? nullptr : picture.sheet->alpha(picture.cell);
  if (!alpha) return box(picture.area);
  const Rect& ink = *picture.ink;
  const auto stride = static_cast<std::size_t>(picture.sheet->cell_size().x);
  // Skips to the first pixel of the ink, while rows stay a whole cell apart: with ink from left 3
  // and top 2 in a cell 10 wide, that is 23 bytes.
  alpha += static_cast<std::size_t>(ink.top) * stride + static_cast<std::size_t>(ink.left);
  return trimmed(ink, Runs(static_cast<int>(ink.width()), static_cast<int>(ink.height()),
                           [&](int column, int row) { return alpha[row * stride + column] > threshold; }));
}

Mask Mask::trimmed(const Rect& area, Runs runs) {
  if (runs.empty()) return {};
  // Must be taken before `trim`, which changes the counts. If 10 pixels hold 5 columns and columns
  // 1 to 3 are kept, the new bounds start 2 pixels in and are 6 wide.
  const Vec2 cell = area.size() / Vec2{1.0 * runs.columns(), 1.0 * runs.rows()};
  const Rect kept = runs.trim();
  return {Rect::at(area.top_left() + kept.top_left() * cell, kept.size() * cell), std::move(runs)};
}

Mask Mask::within(const Rect& box) const {
  if (!bounds_ || !finite(box) || !bounds_->overlaps(box)) return {};
  // Clips the box to the bounds, then samples the mask again at one cell a pixel, counted from the
  // clipped corner. The detail of a finer grid is lost, and a part that rounds to no pixels gives
  // the empty mask.
  const Vec2 corner = bounds_->nearest(box.top_left());
  const Vec2 size = bounds_->nearest(box.bottom_right()) - corner;
  const int columns = round_to_int(size.x);
  const int rows = round_to_int(size.y);
  if (columns < 1 || rows < 1) return {};
  return trimmed(Rect::at(corner, {1.0 * columns, 1.0 * rows}), Runs(columns, rows, [&](int column, int row) {
                   return contains(corner + Vec2{column + 0.5, row + 0.5});
                 }));
}

Mask Mask::moved(Vec2 by) const {
  if (!bounds_ || !finite(bounds_->moved(by))) return {};
  Mask mask = *this;
  mask.bounds_ = bounds_->moved(by);
  return mask;
}

}  // namespace wf
