/*
 * Maps names to curves that turn the share of time gone into the share of the way covered. They
 * are plain functions without state that start at 0 and end at 1, though some leave that range in
 * between.
 */
#include "bake/rig/easing.hpp"

#include <map>

namespace wf::bake {
namespace {

// Dips below 0 before it rises: at 0.2 it gives about -0.046. out_back mirrors it and overshoots 1
// instead.
double in_back(double t) { return t * t * (2.70158 * t - 1.70158); }
double out_back(double t) { return 1 - in_back(1 - t); }

/// A fall and three ever smaller bounces.
double out_bounce(double t) {
  const double time = t * 2.75;
  if (time < 1) return time * time;
  // Each piece starts and ends at 1, so the curve has no gaps: at time 2, 0.5 * 0.5 + 0.75 and
  // 0.25 * 0.25 + 0.9375 both give 1.
  const auto [middle, top] = time < 2     ? std::pair(1.5, 0.75)
                             : time < 2.5 ? std::pair(2.25, 0.9375)
                                          : std::pair(2.625, 0.984375);
  return (time - middle) * (time - middle) + top;
}

}  // namespace

double ease_in_out(double time) { return (1 - std::cos(pi * time)) / 2; }

Easing easing_named(const Value& name) {
  static const std::map<std::string, Easing> easings{
      {"linear", [](double t) { return t; }},
      {"step", [](double t) { return t < 1 ? 0.0 : 1.0; }},
      {"in", [](double t) { return t * t; }},
      {"out", [](double t) { return t * (2 - t); }},
      {"in_out", ease_in_out},
      {"in_back", in_back},
      {"out_back", out_back},
      {"in_out_back", [](double t) { return t < 0.5 ? in_back(2 * t) / 2 : (1 + out_back(2 * t - 1)) / 2; }},
      {"out_bounce", out_bounce},
      {"out_elastic", [](double t) { return 1 - std::pow(1 - t, 4) * std::cos(t * 6.5 * pi); }},
  };
  const auto found = easings.find(name.text());
  if (found != easings.end()) return found->second;
  std::string known;
  for (const auto& [each, easing] : easings) known += ' ' + each;
  name.fail("unknown ease \"" + name.text() + "\"; there are:" + known);
}

}  // namespace wf::bake
