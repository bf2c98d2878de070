/*
 * Runs each tween as an instance of its own that adds up frame time and passes the eased value to
 * its handler. The helpers differ only in what that handler writes to: a field or the camera.
 */
#include "core/tweens/tween.hpp"

#include "engine/world/world.hpp"

namespace wf {

obj_tweener::obj_tweener(double start, double end, double duration, Easing ease, Handler<double> on_change,
                         Callback on_end)
    : on_change(std::move(on_change)),
      on_end(std::move(on_end)),
      start_value(start),
      end_value(end),
      duration(duration),
      ease(ease ? std::move(ease) : easeLinear) {}

void obj_tweener::on_begin_step() {
  timer += world().frame_time();
  // A duration of 0 counts as reached at once, so it never becomes a divisor.
  if (!at_least(timer, duration)) return on_change(lerp(start_value, end_value, ease(timer / duration)));
  // The exact end is sent, whatever the easing gives at 1, and before `destroy`, so `on_end` finds
  // the final value in place.
  on_change(end_value);
  destroy();
}

Ref<obj_tweener> tween(World& world, double start, double end, double duration, Easing ease, Handler<double> on_change,
                       Callback on_end) {
  return world.create<obj_tweener>({}, 0, start, end, duration, std::move(ease), std::move(on_change),
                                   std::move(on_end));
}

Ref<obj_tweener> tween_instance_field(Instance& owner, double& field, double start, double end, double duration,
                                      Easing ease, Callback on_end) {
  // The handler keeps a reference to the field, so the field must live as long as `owner`.
  return tween(owner.world(), start, end, duration, std::move(ease),
               {&owner, [&field](double value) { field = value; }}, std::move(on_end));
}

Ref<obj_tweener> tween_camera_view_x(World& world, double start, double end, double duration, Easing ease,
                                     Callback on_end) {
  auto tweener = tween(world, start, end, duration, std::move(ease), {}, std::move(on_end));
  // The handler is bound to the tweener itself, so it can be set only once that exists.
  tweener->on_change = {tweener.get(), [&camera = world.camera](double x) {
                          // Moving by the difference reaches `x` exactly and leaves the height
                          // alone: from a left edge of 100 to 130 it moves by 30.
                          camera = camera.moved({x - camera.left, 0});
                        }};
  return tweener;
}

}  // namespace wf
