/*
 * Tweens an instance's own fields. Each method hands one field to `tween_instance_field` with the
 * instance itself, and returns the tweener that call gives. The start value comes from the caller,
 * not from the field, so a start that differs from the present value makes the field jump.
 */
#include "core/game_object.hpp"

namespace wf {

Ref<obj_tweener> GameObject::tween_x(double start, double end, double duration, Easing ease, Callback on_end) {
  return tween_instance_field(*this, pos.x, start, end, duration, std::move(ease), std::move(on_end));
}

Ref<obj_tweener> GameObject::tween_y(double start, double end, double duration, Easing ease, Callback on_end) {
  return tween_instance_field(*this, pos.y, start, end, duration, std::move(ease), std::move(on_end));
}

Ref<obj_tweener> GameObject::tween_alpha(double start, double end, double duration, Easing ease, Callback on_end) {
  return tween_instance_field(*this, alpha, start, end, duration, std::move(ease), std::move(on_end));
}

Ref<obj_tweener> GameObject::tween_angle(double start, double end, double duration, Easing ease, Callback on_end) {
  return tween_instance_field(*this, angle, start, end, duration, std::move(ease), std::move(on_end));
}

// This changes how fast the figure's animation plays, not which frame it shows.
Ref<obj_tweener> GameObject::tween_image_speed(double start, double end, double duration, Easing ease,
                                               Callback on_end) {
  return tween_instance_field(*this, figure.speed, start, end, duration, std::move(ease), std::move(on_end));
}

}  // namespace wf
