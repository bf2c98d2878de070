#pragma once

#include "engine/world/world.hpp"
#include "hub/map/road_point.hpp"

namespace wf::hub {

/// A queueing car's impatience: every three seconds or so it toots and hops twice.
class Horn {
 public:
  Horn() = default;
  Horn(const Horn&) = delete;
  Horn& operator=(const Horn&) = delete;
  ~Horn() { horn_sound_.stop(); }

  /// One frame, for a car at that place in the room.
  void step(World& world, Vec2 place, bool kept_waiting);
  /// How far the car is off the ground.
  double hop() const;
  /// The waves of sound in front of the car.
  void draw(World& world, Canvas& canvas, const Pose& pose) const;

 private:
  static constexpr double calm = 5;

  bool sounding() const { return !at_least(queue_cntr_, 1); }
  void toot(World& world, Vec2 place);

  double queue_cntr_ = calm;  // runs down; the horn sounds from 1 to 0
  Sound horn_sound_;
};

}  // namespace wf::hub
