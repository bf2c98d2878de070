#pragma once

#include "core/tweens/easing.hpp"
#include "engine/world/instance.hpp"

namespace wf {

/// Moves a number from one value to another over a time in seconds, starting with the next frame.
/// Destroying it cancels it and still runs `on_end`. It ends silently with its room.
class obj_tweener final : public Instance {
 public:
  obj_tweener(double start, double end, double duration, Easing ease, Handler<double> on_change, Callback on_end);

  Handler<double> on_change;
  Callback on_end;

 private:
  void on_begin_step() override;
  void on_destroy() override { on_end(); }

  double start_value;
  double end_value;
  double duration;
  Easing ease;
  double timer = 0;
};

Ref<obj_tweener> tween(World& world, double start, double end, double duration, Easing ease, Handler<double> on_change,
                       Callback on_end = {});
/// Moves a field of `owner`, for as long as the owner lives.
Ref<obj_tweener> tween_instance_field(Instance& owner, double& field, double start, double end, double duration,
                                      Easing ease = easeLinear, Callback on_end = {});
/// Moves the camera's left edge.
Ref<obj_tweener> tween_camera_view_x(World& world, double start, double end, double duration, Easing ease,
                                     Callback on_end = {});

}  // namespace wf
