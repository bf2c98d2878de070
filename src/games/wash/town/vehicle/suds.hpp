#pragma once

#include <vector>

#include "engine/graphics/canvas.hpp"
#include "engine/graphics/mask.hpp"
#include "engine/math/random.hpp"
#include "games/common/stamp_layer.hpp"

namespace wf::wash {

/// The blobs of foam that the pistol leaves on the vehicle. Most stay where they land; some slide off and burst.
///
/// A blob that has swollen and stays where it landed is stamped into a layer and drawn from there, so that a vehicle
/// heaped with a thousand of them costs one picture; only the swelling and the sliding ones are drawn one by one.
class Suds {
 public:
  Suds() = default;
  /// Lays its blobs of that picture into a layer over `area` of the room, where the blobs lie.
  Suds(Graphics& graphics, const Rect& area, Sprite picture);

  /// A dab of foam about a point of the vehicle.
  void add(Vec2 point, const Shape& vehicle, Random& random);
  void wipe_left_of(double x);
  bool empty() const { return blobs_.empty() && !settled_any_; }

  void step();
  void draw(Canvas& canvas);

  /// How far a blob's picture may reach from its place.
  static double reach_of(const Sprite& picture);

 private:
  struct Blob {
    Vec2 pos;
    double size = 1;
    double fall = 0;  // px a frame
    int age = 0;
  };

  double scale_of(const Blob& blob) const;
  /// Stamps the blobs that have come to rest, in the order in which they came, and rubs out what was wiped.
  void settle(Canvas& canvas);

  Sprite picture_;
  std::vector<Blob> blobs_;
  StampLayer settled_;
  bool settled_any_ = false;
  double wiped_to_ = 0;   ///< wiped left of this x
  double rubbed_to_ = 0;  ///< and rubbed out of the layer left of this x
};

}  // namespace wf::wash
