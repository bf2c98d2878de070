#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/canvas.hpp"
#include "engine/math/random.hpp"

namespace wf {

/// Each particle draws its own value from between the two. A single number is that number: `.life = 20`.
struct Spread {
  constexpr Spread(double value = 0) : low(value), high(value) {}
  constexpr Spread(double low, double high) : low(low), high(high) {}

  double low;
  double high;
};

/// A kind of bubble, spark or puff. Rates are per frame, and a wobble is how far a value swings to either side.
struct ParticleType {
  Sprite sprite;  ///< each particle shows one of its frames; with none, a dot that is `dot_radius` at size 1
  Spread life = 30;

  Spread speed = 0;
  double acceleration = 0;  ///< the speed never falls below 0
  double speed_wobble = 0;
  Spread direction{0, 360};
  double turn = 0;
  Vec2 gravity;

  Spread size = 1;
  double growth = 0;
  double size_wobble = 0;
  Spread angle = 0;
  Spread spin = 0;

  /// These are passed through evenly from birth to death.
  std::vector<Colour> colours{colours::white};
  std::vector<double> alphas{1};
  Blend blend = Blend::normal;

  static constexpr double dot_radius = 32;
};

/// A cloud of particles, which are only for show. Its owner steps it and draws it:
/// `foam.burst_along(bubble, nozzle, tip, 40);  foam.step(random);  foam.draw(canvas);`
class Particles {
 public:
  /// The particles appear at the next step.
  void burst(const ParticleType& type, Vec2 point, int count);
  void burst_along(const ParticleType& type, Vec2 from, Vec2 to, int count);
  void burst_within(const ParticleType& type, const Rect& box, int count);

  void step(Random& random);
  /// The oldest are at the back.
  void draw(Canvas& canvas) const;

  void clear();
  bool empty() const { return particles_.empty() && bursts_.empty(); }
  int count() const { return static_cast<int>(particles_.size()); }

 private:
  struct Burst {
    std::shared_ptr<const ParticleType> type;
    Vec2 corner;  // particles start in the parallelogram of this corner and these two sides
    Vec2 side;
    Vec2 other_side;
    int count = 0;
  };
  struct Particle {
    std::shared_ptr<const ParticleType> type;
    Vec2 pos;
    double life = 1;
    double speed = 0;
    double direction = 0;
    double size = 1;
    double angle = 0;
    double spin = 0;
    double phase = 0;  // of its wobbles
    int frame = 0;
    int age = 0;
    Vec2 fall;

    double wobble() const;
    void move();
    void draw(Canvas& canvas) const;
  };

  std::vector<Burst> bursts_;
  std::vector<Particle> particles_;
};

}  // namespace wf
