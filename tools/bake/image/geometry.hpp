/*
 * Supplies the plane geometry for drawing: points that serve as vectors too, upright boxes, and
 * affine maps that apply to both. The y axis points down, which decides what the signs of turns
 * and cross products mean. A box that is empty has its edges in reverse order, and the operations
 * that combine or map boxes rely on that state instead of a separate flag.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace wf::bake {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend bool operator==(Point, Point) = default;
};

inline double length(Point vector) { return std::hypot(vector.x, vector.y); }
// The vector must not be zero, or the result is not a number.
inline Point unit(Point vector) { return vector * (1 / length(vector)); }
constexpr double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
/// Positive when `b` points to the right of `a` on the screen.
constexpr double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

/// The point at `t`, from 0 to 1, of the cubic curve with these two ends and the two handles between them.
inline Point on_cubic(Point from, Point first, Point second, Point to, double t) {
  const double u = 1 - t;
  // The four weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  return from * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + to * (t * t * t);
}

using std::numbers::pi;

constexpr double radians(double degrees) { return degrees * pi / 180; }

/// An upright box, empty until something is added.
struct Box {
  // The reversed extremes let the first box added replace them through plain min and max.
  double left = std::numeric_limits<double>::max();
  double top = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest();
  double bottom = std::numeric_limits<double>::lowest();

  static Box at(double x, double y, double width, double height) { return {x, y, x + width, y + height}; }

  // A box of zero width or height is not empty, so a single point counts as content.
  bool empty() const { return right < left || bottom < top; }
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  Point corner() const { return {left, top}; }
  Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // A negative amount shrinks, and may leave the box empty: 0 to 10 grown by -6 runs from 6 to 4.
  Box grown(double by) const { return empty() ? *this : Box{left - by, top - by, right + by, bottom + by}; }
  Box rounded_out() const { return {std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)}; }
  // Boxes that do not meet give reversed edges, which count as empty.
  Box within(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  void add(Point point) { add(Box{point.x, point.y, point.x, point.y}); }
  void add(const Box& other) {
    // Reversed edges would still stretch this box: left 5 and right 3, added to 10 to 20, would
    // pull its left edge to 5.
    if (other.empty()) return;
    *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
             std::max(bottom, other.bottom)};
  }
};

/// An affine map, with its members in SVG's order. `outer * inner` applies `inner` first.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Matrix moving(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix scaling(double both) { return scaling(both, both); }
  /// Counter-clockwise on the screen.
  static Matrix turning(double degrees) {
    const double cos = std::cos(radians(degrees));
    const double sin = std::sin(radians(degrees));
    // At 90 degrees (1, 0) maps to (0, -1), which is up on the screen.
    return {cos, -sin, sin, cos, 0, 0};
  }

  double determinant() const { return a * d - b * c; }
  /// How much lengths grow, on average.
  double magnification() const { return std::sqrt(std::abs(determinant())); }
  // Needs a determinant other than zero, so no map that flattens the plane.
  Matrix inverse() const {
    const double det = determinant();
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
  }

  Point operator*(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
  }
  // Gives the upright box around the four mapped corners, so a turn can enlarge it: a unit square
  // turned by 45 degrees becomes about 1.41 wide.
  Box operator*(const Box& box) const {
    Box mapped;
    // The corners of an empty box lie at the extremes of double, and mapping them would yield a
    // huge box.
    if (box.empty()) return mapped;
    for (const double x : {box.left, box.right}) {
      for (const double y : {box.top, box.bottom}) mapped.add(*this * Point{x, y});
    }
    return mapped;
  }
};

}  // namespace wf::bake
