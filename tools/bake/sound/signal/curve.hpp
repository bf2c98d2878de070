#pragma once

#include <cmath>
#include <vector>

namespace wf::bake::sound {

/// A value that changes over the length of a layer. An empty curve is a setting that was left out.
struct Curve {
  struct Point {
    double place;  // 0 at the layer's start, 1 at its end
    double value;
  };
  std::vector<Point> points;
  bool by_ratio = false;  // frequencies glide evenly to the ear

  explicit operator bool() const { return !points.empty(); }

  double at(double place, double fallback = 0) const {
    if (points.empty()) return fallback;
    if (place <= points.front().place) return points.front().value;
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Point &from = points[i - 1], &to = points[i];
      if (place >= to.place) continue;
      const double share = (place - from.place) / (to.place - from.place);
      return by_ratio ? from.value * std::pow(to.value / from.value, share) : std::lerp(from.value, to.value, share);
    }
    return points.back().value;
  }
};

}  // namespace wf::bake::sound
