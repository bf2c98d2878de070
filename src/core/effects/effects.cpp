/*
 * Helper instances act on another object from their own `on_step`, and destroy themselves once it
 * is gone or their time is up. `shake` and `pulse` create them in that object's world.
 */
#include "core/effects/effects.hpp"

#include "core/tweens/tween.hpp"

namespace wf {
namespace {

constexpr double return_seconds = 0.1;

}  // namespace

void obj_shaker::on_step() {
  if (!object) return destroy();
  timer += world().frame_time();
  // The sine is added to the position, so it is a speed and x need not end at `start`; the closing
  // tween brings it back.
  object->pos.x += std::sin(phase) * amplitude;
  phase += 2 * std::numbers::pi * frequency * world().frame_time();
  if (!at_least(timer, duration)) return;
  tween_instance_field(*object, object->pos.x, object->pos.x, start, return_seconds, easeInOutCubic);
  destroy();
}

void obj_pulse::on_step() {
  if (!object) return destroy();
  time += how.frequency;
  // `time` is a phase, not seconds: at 0.13 a frame, a duration of 1 is reached on the eighth
  // step.
  const bool over = how.duration && at_least(time, *how.duration);
  scale_object(*object, over ? 1 : how.base_scale + how.amplitude * std::sin(time));
  if (over) destroy();
}

Ref<obj_shaker> shake(Instance& object, double amplitude, double frequency, double duration) {
  return object.world().create<obj_shaker>({}, 0, object, amplitude, frequency, duration);
}

Ref<obj_pulse> pulse(Instance& object, const Pulse& how) {
  if (object.world().exists<obj_pulse>()) return {};
  return object.world().create<obj_pulse>({}, 0, object, how);
}

}  // namespace wf
