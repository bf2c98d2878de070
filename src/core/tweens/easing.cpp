/*
 * Shapes progress into movement with a few shared curves: an ease-in is turned round for its
 * ease-out, and halved and mirrored for the form with both. The back and elastic curves leave the
 * range from 0 to 1 on the way, so a caller must bear values outside it. The bounce is built from
 * a fall and a row of shrinking hops.
 */
#include "core/tweens/easing.hpp"

#include "core/helpers/values.hpp"
#include "engine/math/real.hpp"

namespace wf {
namespace {

constexpr double overshoot = 1.70158;
constexpr double double_overshoot = overshoot * 1.525;
constexpr double elastic_turn = 2 * std::numbers::pi / 3;
constexpr double double_elastic_turn = 2 * std::numbers::pi / 4.5;

constexpr double cube(double x) { return x * x * x; }
// Below zero until `t` reaches pull / (pull + 1), about 0.63 for `overshoot`. Turned round in
// `easeOutBack`, that dip becomes a run past 1 from about 0.37 on.
constexpr double back_in(double t, double pull) { return t * t * ((pull + 1) * t - pull); }
constexpr bool at_an_end(double t) { return t <= 0 || t >= 1; }

/// An easing that runs `ease_in` up to the middle and its mirror image from there.
double in_and_out(double t, auto ease_in) { return t < 0.5 ? ease_in(2 * t) / 2 : 1 - ease_in(2 - 2 * t) / 2; }

/// Where a falling thing is, with 1 for the ground; none once it has come to rest.
std::optional<double> bouncing(double t, double bounce) {
  struct Hop {
    double width;
    double height;
  };
  const Hop all_hops[] = {{bounce, bounce / 4}, {bounce / 2, bounce / 16}, {bounce / 4, bounce / 64}};
  // A bounce of 0.5 or less leaves out the largest hop, so two remain.
  const auto hops = std::span(all_hops).subspan(bounce > 0.5 ? 0 : 1);

  double whole = 1;  // the fall has width 1
  for (const Hop& hop : hops) whole += hop.width;
  if (t >= 1) return std::nullopt;
  // Progress is stretched over the fall and all hops. With a bounce of 1 the whole is 2.75, so 0.5
  // becomes 1.375: 0.375 into the first hop, which gives 1 - 0.25 * (1 - 0.0625), about 0.766.
  double time = t * whole;
  if (time < 1) return time * time;
  time -= 1;
  for (const Hop& hop : hops) {
    if (time < hop.width) return 1 - hop.height * (1 - std::pow(2 * time / hop.width - 1, 2));
    time -= hop.width;
  }
  return std::nullopt;
}

}  // namespace

double easeLinear(double t) { return t; }

// At 0.75 the mirrored half gives 1 - 0.125 / 2 = 0.9375.
double easeInOutCubic(double t) { return in_and_out(t, cube); }

double easeOutBack(double t) { return 1 - back_in(1 - t, overshoot); }

double easeInOutBack(double t) {
  return in_and_out(t, [](double half) { return back_in(half, double_overshoot); });
}

double easeOutBounce(double t) { return easeOutBounceExtended(t); }

// Without the test, the end would stop short at 1 - 1/1024.
double easeOutExpo(double t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t); }

double easeInElastic(double t) {
  // The ends are answered apart, since the formula leaves about -0.0005 at 0.
  return at_an_end(t) ? clamp01(t) : -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75) * elastic_turn);
}

double easeOutElastic(double t) { return 1 - easeInElastic(1 - t); }

double easeInOutElastic(double t) {
  if (at_an_end(t)) return clamp01(t);
  const double swing = std::sin((20 * t - 11.125) * double_elastic_turn) / 2;
  return t < 0.5 ? -std::exp2(20 * t - 10) * swing : std::exp2(10 - 20 * t) * swing + 1;
}

double easeSmooth(double t) { return t * t * (3 - 2 * t); }

double easeOutBounceExtended(double t, double bounce, const Callback& on_contact) {
  constexpr double contact_distance = 0.01;
  if (t < 0) return 0;
  const auto height = bouncing(t, bounce);
  // At rest there is no height, so the last call, at 1, reports no contact.
  if (height && compare_with_threshold(*height, 1, contact_distance)) on_contact();
  return height.value_or(1);
}

Easing tween_easeOutBounce(double bounce, Callback on_contact) {
  return
      [bounce, on_contact = std::move(on_contact)](double t) { return easeOutBounceExtended(t, bounce, on_contact); };
}

}  // namespace wf
