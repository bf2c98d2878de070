#pragma once

#include "games/common/spray.hpp"

namespace wf {

/// A grinder's disc on metal: sparks leave its rim as streaks, mostly to the left and downward, a few every frame.
class GrinderSparks {
 public:
  GrinderSparks() = default;
  explicit GrinderSparks(Sprite spark);

  /// One frame's sparks from a disc of that radius about `centre`.
  void throw_from(Spray& spray, Random& random, Vec2 centre, double radius) const;

 private:
  ParticleType spark_;
};

}  // namespace wf
