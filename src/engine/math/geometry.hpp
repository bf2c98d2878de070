#pragma once

#include <span>

#include "engine/math/real.hpp"

/// x runs to the right and y downward. Angles are degrees, counter-clockwise on the screen, with 0 to the right.
namespace wf {

struct Vec2 {
  double x = 0;
  double y = 0;

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(double factor) { return *this = *this * factor; }
};

/// The same on both axes: `scale = both(0.5)`.
constexpr Vec2 both(double value) { return {value, value}; }
constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vec2 lerp(Vec2 from, Vec2 to, double t) { return from + (to - from) * t; }
inline double length(Vec2 v) { return std::sqrt(dot(v, v)); }
inline double distance(Vec2 a, Vec2 b) { return length(b - a); }

/// The direction from one point to another, in [0, 360).
double direction(Vec2 from, Vec2 to);
/// The step of that length in that direction.
Vec2 polar(double length, double direction);
Vec2 rotated(Vec2 v, double angle);
/// Moves `point` one `step` towards `target`, and lands exactly on it.
Vec2 approach(Vec2 point, Vec2 target, double step);
Vec2 nearest_on_segment(Vec2 point, Vec2 from, Vec2 to);
bool inside_polygon(Vec2 point, std::span<const Vec2> polygon);

/// A box along the axes. Its edges belong to it.
struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect at(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }
  /// The smallest box that holds all the points.
  static Rect holding(std::span<const Vec2> points);

  bool operator==(const Rect&) const = default;
  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 top_left() const { return {left, top}; }
  constexpr Vec2 bottom_right() const { return {right, bottom}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

  constexpr Rect moved(Vec2 by) const { return at(top_left() + by, size()); }
  constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  constexpr Rect joined(const Rect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  /// The part that lies inside `other`; it has no area if there is none.
  constexpr Rect within(const Rect& other) const {
    const Vec2 first = other.nearest(top_left());
    const Vec2 last = other.nearest(bottom_right());
    return {first.x, first.y, last.x, last.y};
  }

  constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  constexpr bool overlaps(const Rect& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
  /// The point of the box that is nearest to `p`.
  constexpr Vec2 nearest(Vec2 p) const {
    return {std::max(left, std::min(p.x, right)), std::max(top, std::min(p.y, bottom))};
  }
};

/// The shortest way between two boxes; 0 when they touch.
double gap(const Rect& a, const Rect& b);

/// Where a thing stands: it is scaled about its origin, then turned, then moved to `pos`.
struct Placement {
  Vec2 pos;
  Vec2 scale{1, 1};
  double angle = 0;

  Vec2 to_room(Vec2 local) const { return pos + rotated(local * scale, angle); }
  /// The box around a local box, once placed.
  Rect to_room(const Rect& local) const;
  Vec2 to_local(Vec2 point) const { return rotated(point - pos, -angle) / scale; }
};

}  // namespace wf
