/*
 * Answers whether a placed mask is hit by a point, box, segment, circle or another mask. Most of
 * the work is done in the mask's own space, where its runs are upright boxes: the other shape is
 * brought there by the inverse of the placement. `any_box` then picks the runs near that shape and
 * hands each to an exact test. A placement without a finite inverse is not hit by boxes, segments,
 * circles or other masks.
 */
#include <array>
#include <limits>

#include "engine/graphics/mask.hpp"
#include "engine/graphics/masks/runs.hpp"
#include "engine/math/transform.hpp"

namespace wf {
namespace {

using Quad = std::array<Vec2, 4>;

// Goes around the box in order, since `touches` takes neighbouring points as edges.
Quad corners(const Rect& box, const Transform& transform) {
  return {transform(box.top_left()), transform(Vec2{box.right, box.top}), transform(box.bottom_right()),
          transform(Vec2{box.left, box.bottom})};
}

/// Which of `count` cells holds the point `offset` along their `length`; the nearest, if none does.
int cell_at(double offset, double length, int count) {
  // The far edge belongs to the last cell: offset 10 along a length of 10 with 5 cells gives 5,
  // cut to 4. Zero over zero gives NaN, which fails the comparison below and ends as cell 0.
  const double cell = offset * count / length;
  return cell > 0 ? static_cast<int>(std::min(cell, count - 1.0)) : 0;
}

/// Whether a convex outline, which may be a mere segment, touches a box.
bool touches(std::span<const Vec2> outline, const Rect& box) {
  // Cuts the outline to the rows of the box and compares how far the rest reaches across, which is
  // exact because the outline is convex. For a box from top 2 to bottom 4, the segment (0,0) to
  // (10,10) reaches from x 2 to 4 and so misses a box whose left is 5. If no edge meets those
  // rows, the infinities make the result false.
  double left = std::numeric_limits<double>::infinity();
  double right = -left;
  // Starting from the last point closes the outline; a segment is merely looked at twice.
  Vec2 from = outline.back();
  for (const Vec2 to : outline) {
    if (std::max(from.y, to.y) >= box.top && std::min(from.y, to.y) <= box.bottom) {
      for (const Vec2 end : {from, to}) {
        const double y = std::clamp(end.y, box.top, box.bottom);
        // A level edge that gets here lies within the rows, so its ends are not clamped and the
        // division by zero is never reached.
        const double x = y == end.y ? end.x : lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    from = to;
  }
  return left <= box.right && right >= box.left;
}

/// From the room to the mask's own space; none if the placement leaves nothing to hit.
std::optional<Transform> to_local(const Placement& placement) {
  const Transform inverse = Transform::of(placement).inverse();
  return inverse.finite() ? std::optional(inverse) : std::nullopt;
}

}  // namespace

// Defined here rather than in the header, so only code in this file can use it.
template <class Test>
bool Mask::any_box(const Rect& near, Test test) const {
  if (!bounds_ || !bounds_->overlaps(near)) return false;
  if (!runs_) return test(*bounds_);
  const Vec2 cell = bounds_->size() / Vec2{1.0 * runs_->columns(), 1.0 * runs_->rows()};
  const int last = cell_at(near.bottom - bounds_->top, bounds_->height(), runs_->rows());
  for (int row = cell_at(near.top - bounds_->top, bounds_->height(), runs_->rows()); row <= last; ++row) {
    for (const Runs::Run run : runs_->row(row)) {
      const Rect box{bounds_->left + run.first * cell.x, bounds_->top + row * cell.y, bounds_->left + run.end * cell.x,
                     bounds_->top + (row + 1) * cell.y};
      // The rows were chosen by height alone; this skips runs to either side before the costlier
      // test.
      if (box.left <= near.right && box.right >= near.left && test(box)) return true;
    }
  }
  return false;
}

bool Mask::contains(Vec2 point) const {
  if (!bounds_ || !bounds_->contains(point)) return false;
  if (!runs_) return true;
  const int column = cell_at(point.x - bounds_->left, bounds_->width(), runs_->columns());
  return std::ranges::any_of(runs_->row(cell_at(point.y - bounds_->top, bounds_->height(), runs_->rows())),
                             [column](Runs::Run run) { return column >= run.first && column < run.end; });
}

bool Mask::overlaps_convex(std::span<const Vec2> outline) const {
  // The sum is also NaN for opposite infinities, so one check covers both coordinates.
  if (!std::ranges::all_of(outline, [](Vec2 point) { return std::isfinite(point.x + point.y); })) return false;
  return any_box(Rect::holding(outline), [&](const Rect& box) { return touches(outline, box); });
}

std::optional<Rect> Shape::box() const {
  const Transform to_room = Transform::of(placement);
  if (mask.empty() || !to_room.finite()) return std::nullopt;
  // For a turned mask this is the box around its turned bounds, which may be looser than the shape
  // itself.
  return to_room(*mask.bounds());
}

bool Shape::contains(Vec2 point) const { return mask.contains(placement.to_local(point)); }

bool Shape::overlaps(const Rect& rect) const {
  const auto local = to_local(placement);
  return local && mask.overlaps_convex(corners(rect, *local));
}

bool Shape::overlaps_segment(Vec2 from, Vec2 to) const {
  const auto local = to_local(placement);
  return local && mask.overlaps_convex(std::array{(*local)(from), (*local)(to)});
}

bool Shape::overlaps(const Shape& other) const {
  const auto local = to_local(placement);
  const auto other_local = to_local(other.placement);
  if (!local || !other_local || other.mask.empty()) return false;
  // Leads from this mask's space through the room into the other's, so each run here becomes a
  // four-cornered outline there.
  const Transform to_other = *other_local * Transform::of(placement);
  // The other mask's bounds, seen from this one, only narrow down which runs are tried.
  const Rect near = (*local * Transform::of(other.placement))(*other.mask.bounds());
  return mask.any_box(near, [&](const Rect& box) { return other.mask.overlaps_convex(corners(box, to_other)); });
}

bool Shape::overlaps_circle(Vec2 centre, double radius) const {
  const auto local = to_local(placement);
  if (!local) return false;
  const Vec2 middle = (*local)(centre);
  // Turning keeps lengths but scaling does not, so distances are scaled back to the room's before
  // they meet the radius. With scale (2, 1) and radius 10, the box searched is 10 wide and 20
  // high, and a gap of 4 across counts as 8.
  const Vec2 stretch{std::abs(placement.scale.x), std::abs(placement.scale.y)};
  return mask.any_box(Rect::around(middle, both(2 * radius) / stretch),
                      [&](const Rect& box) { return length((box.nearest(middle) - middle) * stretch) <= radius; });
}

}  // namespace wf
