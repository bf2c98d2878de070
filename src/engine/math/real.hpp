#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// Reals compare within a small tolerance, so that ten steps of 0.1 reach 1. Angles are in degrees.
namespace wf {

inline constexpr double real_tolerance = 0.00001;

constexpr bool at_least(double value, double bound) { return value >= bound - real_tolerance; }
constexpr bool at_most(double value, double bound) { return value <= bound + real_tolerance; }
constexpr bool nearly(double a, double b) { return at_least(a, b) && at_most(a, b); }

constexpr double sign(double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }
constexpr double clamp01(double value) { return std::clamp(value, 0.0, 1.0); }
constexpr double lerp(double from, double to, double t) { return from + (to - from) * t; }

/// Moves `value` one `step` towards `target`, and lands exactly on it.
constexpr double approach(double value, double target, double step) {
  if (at_least(value + step, target) && at_most(value - step, target)) return target;
  return value < target ? value + step : value - step;
}

/// `value` brought into [0, period).
inline double wrap(double value, double period) {
  const double rest = value - period * std::floor(value / period);
  return rest < period ? rest : 0;
}

inline int round_to_int(double value) { return static_cast<int>(std::lround(value)); }
inline int floor_to_int(double value) { return static_cast<int>(std::floor(value + real_tolerance)); }

constexpr double to_radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double to_degrees(double radians) { return radians * 180 / std::numbers::pi; }

/// The shortest turn from the angle `from` to the angle `to`, in [-180, 180).
inline double turn_between(double from, double to) { return wrap(to - from + 180, 360) - 180; }

}  // namespace wf
