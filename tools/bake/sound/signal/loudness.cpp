/*
 * Rates a sound by the strongest stretch of a copy filtered to mimic the ear, or by its raw peak
 * where that gives more, and scales sounds to a wanted rating.
 */
#include "bake/sound/signal/loudness.hpp"

#include <algorithm>
#include <cmath>

#include "bake/sound/signal/filters.hpp"

namespace wf::bake::sound {
namespace {

/// The ear makes little of the bass and much of the treble, which also keeps hisses soft.
Samples as_heard(const Samples& samples) {
  Samples heard = filtered(samples, Pass::high, 120, 0.5, Ends::open);
  mix_into(heard, filtered(samples, Pass::high, 1800, 0.5, Ends::open), 0, 0.7);
  return heard;
}

double strongest_stretch(const Samples& samples, std::size_t window) {
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

}  // namespace

double loudness(const Samples& samples) {
  constexpr double moment_seconds = 0.1;
  constexpr double widest_crest = 5;
  return std::max(strongest_stretch(as_heard(samples), sample_count(moment_seconds)), peak(samples) / widest_crest);
}

double average_loudness(const Samples& samples) { return strongest_stretch(as_heard(samples), samples.size()); }

void set_loudness(Samples& samples, double wanted) {
  if (const double found = loudness(samples); found > 0) amplify(samples, wanted / found);
}

}  // namespace wf::bake::sound
