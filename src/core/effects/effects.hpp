#pragma once

#include <optional>

#include "engine/world/world.hpp"

/// Small ways for an object to catch the eye.
namespace wf {

/// Rattles an object from side to side, and then lets it glide back to where it stood.
class obj_shaker final : public Instance {
 public:
  obj_shaker(Instance& object, double amplitude, double frequency, double duration)
      : object(&object), start(object.pos.x), amplitude(amplitude), frequency(frequency), duration(duration) {}

 private:
  void on_step() override;

  Ref<Instance> object;
  double start;
  double amplitude;
  double frequency;
  double duration;
  double phase = 0;
  double timer = 0;
};

struct Pulse {
  double amplitude = 0.1;   ///< of the scale, to either side
  double frequency = 0.13;  ///< radians a frame
  double base_scale = 1;
  std::optional<double> duration{};  ///< the phase at which it ends, leaving the scale at 1
};

/// Makes an object swell and shrink, as if it were breathing.
class obj_pulse final : public Instance {
 public:
  obj_pulse(Instance& object, const Pulse& how) : object(&object), how(how) {}

 private:
  void on_step() override;

  Ref<Instance> object;
  Pulse how;
  double time = 0;
};

/// `amplitude` is pixels a frame at the fastest, `frequency` cycles a second and `duration` seconds.
Ref<obj_shaker> shake(Instance& object, double amplitude, double frequency, double duration);
/// Only one thing pulses at a time: while any does, this makes nothing.
Ref<obj_pulse> pulse(Instance& object, const Pulse& how = {});

inline void scale_object(Instance& object, double scale) { object.scale = both(scale); }
/// Not clamped: the caller stops at its own bound.
inline void alpha_change(Instance& object, double step) { object.alpha += step; }

}  // namespace wf
