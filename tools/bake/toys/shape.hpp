#pragma once

#include <vector>

#include "bake/image/geometry.hpp"

namespace wf::bake::toys {

/// In a toy's own space x runs to the nose, y to its left and z up from the road.
struct Vec3 {
  double x = 0, y = 0, z = 0;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator*(Vec3 a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
  friend double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  Vec3 unit() const { return *this * (1 / std::sqrt(dot(*this, *this))); }
};

/// A figure in the side view, given a width and rounded edges: a block sawn from a plank and sanded.
struct Shape {
  std::vector<Point> core;  ///< (x, z): a point, a line or, if `filled`, a polygon.
  bool filled = false;
  double radius = 0;  ///< How far the figure reaches beyond its core.
  double y = 0;
  double half_width = 0;
  double rounding = 0;

  /// How far a point is from the surface; negative inside.
  double distance(Vec3 point) const;
  /// What the side view covers.
  Box side() const;
};

/// The polygon whose sides lie `by` inside those of this one.
std::vector<Point> inset(const std::vector<Point>& polygon, double by);

}  // namespace wf::bake::toys
