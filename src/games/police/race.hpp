#pragma once

#include <cstdint>
#include <optional>

#include "core/touch/touchable.hpp"
#include "engine/physics/physics.hpp"

/// The police race: a police car drives itself along an endless road of hills, and the child helps it catch robbers.
namespace wf::police {

class PoliceCar;
class Segment;
struct RaceCamera;
struct RaceParts;

/// The race's own copy of the save's tutorial flag, taken when the run first asks for it. Only the first race after
/// a fresh install is the tutorial; its start clears the saved flag, and its end this copy.
struct RaceRun {
  explicit RaceRun(World& world);
  bool is_tutorial;
};

inline bool tutorial(World& world) { return world.state<RaceRun>().is_tutorial; }

/// Draws the race's random numbers afresh from the game's clock, which the driver simulates, so that a seed and a list
/// of touches still replay exactly.
void reseed_from_clock(World& world);

/// Lower draws in front.
namespace depths {
inline constexpr double bg = 0;
inline constexpr double road = -7;
inline constexpr double station = -6;
inline constexpr double tunnel = -9;
inline constexpr double ramp = -10;
inline constexpr double hatch = -12;
inline constexpr double bridge = -12;
/// The meadow in front of the road: over the road's ground, a tunnel's lower road and the cliffs of a bridge's gap,
/// and behind all that moves on the road.
inline constexpr double near_meadow = -12.5;
inline constexpr double tunnel_cover = -13;
inline constexpr double tunnel_sign = -13;
inline constexpr double car = -14;
inline constexpr double platform = -15;
inline constexpr double jump_ramp = -16;
inline constexpr double flash = -16;
inline constexpr double scooter = -16;
inline constexpr double robber = -16;
inline constexpr double cash_machine = -16;
inline constexpr double junk = -17;
inline constexpr double junk_dust = junk - 1;
inline constexpr double progress = -20;
inline constexpr double help_hand = -1000;
inline constexpr double help_circle = -100;
}  // namespace depths

/// Every physics body of the race that is not one of the car's anti-wheels.
inline constexpr int track_group = 1;
/// The anti-wheels alone, which therefore touch nothing.
inline constexpr int antiwheel_group = 10;

inline constexpr double segment_width = 192;
/// The columns of the hills that a segment spans.
inline constexpr int segment_columns = 2;
/// The drivable surface lies this far below a segment's height line.
inline constexpr double surface_depth = 36;

/// The base of the race's objects. Each is handed the race's parts when it is made.
template <class Base = GameObject>
class RaceObject : public Base {
 public:
  explicit RaceObject(RaceParts& race) : race_(&race) {}

  RaceParts& race() const { return *race_; }
  /// Empty before the start and after the end of a race.
  Ref<PoliceCar> car() const;
  bool in_tutorial() const { return tutorial(this->world()); }
  PhysicsWorld& physics() const;
  /// Its body's shapes, on the desktop build, while the race shows them.
  void draw_body(Canvas& canvas, const Body& body) const;
  /// Makes another piece of the race, handing it the race's parts.
  template <class T, class... Args>
  Ref<T> create_piece(Vec2 at, double at_depth, Args&&... args) const {
    return this->world().template create<T>(at, at_depth, *race_, std::forward<Args>(args)...);
  }

 private:
  RaceParts* race_;
};

}  // namespace wf::police
