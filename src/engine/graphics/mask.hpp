#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/graphics/figure.hpp"
#include "engine/math/geometry.hpp"

namespace wf {

class Runs;
struct Picture;

/// A shape to be hit, about an origin. It is worked out on the processor from the 1x pictures, never changes, outlives
/// the sprite that it came from and is cheap to copy. The default mask is empty and is never hit.
class Mask {
 public:
  Mask() = default;

  static Mask box(const Rect& box);
  static Mask ellipse(const Rect& box);
  static Mask polygon(std::span<const Vec2> points);
  /// The pixels of the figure, as it stands at `placement`, whose alpha is above `threshold` (of 255).
  static Mask of(const Figure& figure, int threshold = 0, const Placement& placement = {});
  /// Of the first frame, or of the rest pose.
  static Mask of(const Sprite& sprite, int threshold = 0);

  bool empty() const { return !bounds_; }
  /// The tight box around the shape: for pixels, from the left edge of the first to the right edge of the last.
  std::optional<Rect> bounds() const { return bounds_; }
  bool contains(Vec2 point) const;
  /// The part of it that lies inside a box, to the nearest pixel.
  Mask within(const Rect& box) const;

 private:
  friend struct Shape;

  Mask(const Rect& bounds, Runs runs);
  static Mask of(const Picture& picture, int threshold);
  /// The solid part of a grid that is stretched over `area`.
  static Mask trimmed(const Rect& area, Runs runs);
  Mask moved(Vec2 by) const;

  /// Whether `test` holds for any of the boxes that make up the mask and reach into `near`.
  template <class Test>
  bool any_box(const Rect& near, Test test) const;
  bool overlaps_convex(std::span<const Vec2> outline) const;

  std::optional<Rect> bounds_;
  std::shared_ptr<const Runs> runs_;  // none for a plain box
};

/// A mask standing in a room. The tests are exact; for a test of boxes alone use `box`.
struct Shape {
  Mask mask;
  Placement placement;

  std::optional<Rect> box() const;
  bool contains(Vec2 point) const;
  bool overlaps(const Rect& rect) const;
  bool overlaps(const Shape& other) const;
  bool overlaps_circle(Vec2 centre, double radius) const;
  bool overlaps_segment(Vec2 from, Vec2 to) const;
};

}  // namespace wf
