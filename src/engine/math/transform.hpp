#pragma once

#include "engine/math/geometry.hpp"

namespace wf {

/// Any mix of moving, turning, scaling and shearing: what placements come to when one stands inside another.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 pos;

  static Transform of(const Placement& placement) {
    const Vec2 x = placement.angle == 0 ? Vec2{1, 0} : polar(1, placement.angle);
    return {x * placement.scale.x, Vec2{-x.y, x.x} * placement.scale.y, placement.pos};
  }

  constexpr Vec2 step(Vec2 way) const { return x_axis * way.x + y_axis * way.y; }
  constexpr Vec2 operator()(Vec2 point) const { return pos + step(point); }
  /// The box around a box, once transformed.
  Rect operator()(const Rect& box) const {
    const Vec2 size = box.size();
    return Rect::around((*this)(box.centre()), {std::abs(x_axis.x * size.x) + std::abs(y_axis.x * size.y),
                                                std::abs(x_axis.y * size.x) + std::abs(y_axis.y * size.y)});
  }

  /// `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {step(inner.x_axis), step(inner.y_axis), (*this)(inner.pos)};
  }
  /// The same, but with `origin` landing where (0, 0) did.
  constexpr Transform about(Vec2 origin) const { return {x_axis, y_axis, (*this)(-origin)}; }

  /// Not finite when the transform squashes everything flat.
  Transform inverse() const {
    const double area = cross(x_axis, y_axis);
    return Transform{Vec2{y_axis.y, -x_axis.y} / area, Vec2{-y_axis.x, x_axis.x} / area, {}}.about(pos);
  }
  bool finite() const { return std::isfinite(x_axis.x + x_axis.y + y_axis.x + y_axis.y + pos.x + pos.y); }
  constexpr bool upright() const { return x_axis.y == 0 && y_axis.x == 0; }
};

}  // namespace wf
