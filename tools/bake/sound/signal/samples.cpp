/*
 * Does the basic arithmetic on sample buffers: unit conversion, gain, mixing, fades, trimming and
 * looping.
 */
#include "bake/sound/signal/samples.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wf::bake::sound {

std::size_t sample_count(double seconds) { return std::lround(std::max(seconds, 0.0) * sample_rate); }
double seconds_of(std::size_t samples) { return static_cast<double>(samples) / sample_rate; }
double from_decibels(double decibels) { return std::pow(10.0, decibels / 20); }
double from_semitones(double semitones) { return std::exp2(semitones / 12); }

float peak(const Samples& samples) {
  float highest = 0;
  for (float sample : samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

void amplify(Samples& samples, double gain) {
  for (float& sample : samples) sample *= gain;
}

void mix_into(Samples& mix, const Samples& part, std::size_t start, double gain) {
  mix.resize(std::max(mix.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

void fade_ends(Samples& samples, double in_seconds, double out_seconds) {
  const auto fade = [&](auto first, double seconds) {
    // Half the sound at most, so that the two fades never overlap. The gain climbs along half a
    // cosine wave, from 0 at the outermost sample through 0.5 midway.
    const std::size_t length = std::min(sample_count(seconds), samples.size() / 2);
    for (std::size_t i = 0; i < length; ++i) first[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / length);
  };
  fade(samples.begin(), in_seconds);
  fade(samples.rbegin(), out_seconds);
}

void trim_tail(Samples& samples) {
  constexpr double inaudible = -48;  // dB below the peak
  // The floor is about 0.004 of the peak. Silence has a floor of 0, which its samples meet, so it
  // is cut down to nothing.
  const double floor = peak(samples) * from_decibels(inaudible);
  while (!samples.empty() && std::abs(samples.back()) <= floor) samples.pop_back();
}

Samples fold_round(const Samples& samples, std::size_t length) {
  Samples loop(length);
  // With a length of 100, sample 250 is added at 50. The length must be above 0 unless the sound
  // is empty.
  for (std::size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
  return loop;
}

}  // namespace wf::bake::sound
