#pragma once

#include <vector>

#include "engine/graphics/canvas.hpp"
#include "engine/graphics/mask.hpp"
#include "engine/math/random.hpp"

namespace wf::wash {

/// The blobs of foam that the pistol leaves on the vehicle. Most stay where they land; some slide off and burst.
class Suds {
 public:
  /// A dab of foam about a point of the vehicle.
  void add(Vec2 point, const Shape& vehicle, Random& random);
  void wipe_left_of(double x);
  bool empty() const { return blobs_.empty(); }

  void step();
  void draw(Canvas& canvas, const Sprite& picture) const;

 private:
  struct Blob {
    Vec2 pos;
    double size = 1;
    double fall = 0;  // px a frame
    int age = 0;
  };

  std::vector<Blob> blobs_;
};

}  // namespace wf::wash
