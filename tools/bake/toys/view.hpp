#pragma once

#include "bake/toys/shape.hpp"

namespace wf::bake::toys {

/// A toy as the town map shows it: from the south and above, with north and height both going up the screen.
/// Screen points are in 1x pixels from the middle of the toy's footprint.
class View {
 public:
  /// `heading` is where the nose points on the screen, in degrees counter-clockwise from the right.
  explicit View(double heading) {
    const double on_ground = std::atan2(std::sin(radians(heading)) / north_scale, std::cos(radians(heading)));
    cos_ = std::cos(on_ground);
    sin_ = std::sin(on_ground);
  }

  /// A direction given as east, north and up, in the toy's own space.
  Vec3 from_map(Vec3 map) const { return {map.x * cos_ + map.y * sin_, map.y * cos_ - map.x * sin_, map.z}; }
  Vec3 gaze() const { return from_map(Vec3{0, height_scale, -north_scale}.unit()); }
  Vec3 ground_at(Point screen) const { return from_map({screen.x, -screen.y / north_scale, 0}); }
  /// The point seen there that lies at depth 0 along the gaze.
  Vec3 eye_at(Point screen) const {
    const double up = -screen.y / (north_scale * north_scale + height_scale * height_scale);
    return from_map({screen.x, up * north_scale, up * height_scale});
  }

  Point to_screen(Vec3 point) const {
    return {point.x * cos_ - point.y * sin_, -north_scale * (point.x * sin_ + point.y * cos_) - height_scale * point.z};
  }

 private:
  static constexpr double north_scale = 0.52, height_scale = 0.9;

  double cos_, sin_;
};

}  // namespace wf::bake::toys
