#pragma once

#include <functional>

#include "engine/world/ref.hpp"

/// Each easing takes a progress from 0 to 1, and gives 0 at 0 and 1 at 1.
namespace wf {

using Easing = std::function<double(double)>;

double easeLinear(double t);
double easeInOutCubic(double t);
double easeOutBack(double t);
double easeInOutBack(double t);
double easeOutBounce(double t);
double easeOutExpo(double t);
double easeInElastic(double t);
double easeOutElastic(double t);
double easeInOutElastic(double t);
/// Slow at both ends: the smooth step.
double easeSmooth(double t);

/// A fall with bounces `bounce` times as high as those of `easeOutBounce`. `on_contact` runs whenever the result is
/// within 0.01 of the ground.
double easeOutBounceExtended(double t, double bounce = 1, const Callback& on_contact = {});
/// The same, to hand to a tween: `tween_y(pos.y, ground, 0.8, tween_easeOutBounce(0.3, {this, &obj_toy::thud}))`.
Easing tween_easeOutBounce(double bounce = 1, Callback on_contact = {});

}  // namespace wf
