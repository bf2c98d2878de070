#pragma once

#include <vector>

#include "engine/math/geometry.hpp"

namespace wf {

/// A value that changes along an axis, drawn through a few points: (x, value), in rising x. It holds beyond its ends.
class Curve {
 public:
  enum class Kind { straight, smooth };

  Curve(Kind kind, std::vector<Vec2> points) : kind_(kind), points_(std::move(points)) {}

  double operator()(double x) const;

 private:
  double slope_at(std::size_t point) const;

  Kind kind_;
  std::vector<Vec2> points_;
};

}  // namespace wf
