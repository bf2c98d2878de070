/*
 * Filters sounds at a fixed or moving frequency and adds the echo of a room. A filter runs sample
 * by sample and carries its state along, which is why loops need a second round. The room feeds
 * the sound through parallel echo lines, blurs their sum in a row of diffusers and mixes it back
 * in.
 */
#include "bake/sound/signal/filters.hpp"

#include <algorithm>
#include <array>
#include <numbers>

namespace wf::bake::sound {
namespace {

/// A state-variable filter, which stays stable however fast it is swept.
class Filter {
 public:
  Filter(Pass pass, double q) : pass_(pass), damping_(1 / q) {}

  void tune(double hertz) {
    // The tangent grows without bound towards half the sample rate, so the frequency is held at
    // 0.45 of it.
    slope_ = std::tan(std::numbers::pi * std::min(hertz / sample_rate, 0.45));
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  double next(double input) {
    const double band = scale_ * (band_state_ + slope_ * (input - low_state_));
    const double low = low_state_ + slope_ * band;
    // The states carry over when the filter is retuned, so a sweep goes on without a jump.
    band_state_ = 2 * band - band_state_;
    low_state_ = 2 * low - low_state_;
    if (pass_ == Pass::low) return low;
    return pass_ == Pass::band ? damping_ * band : input - damping_ * band - low;
  }

 private:
  Pass pass_;
  double damping_;
  double slope_ = 0, scale_ = 1;
  double band_state_ = 0, low_state_ = 0;
};

void add_fading_echoes(Samples& wet, const Samples& dry, std::size_t delay, double decay_seconds) {
  constexpr float dullness = 0.4F;
  // Each trip round the line loses its share of 60 dB. A delay of 0.03 s with a decay of 0.6 s
  // loses 3 dB a trip, and 60 dB after 20 trips.
  const float feedback = from_decibels(-60 * seconds_of(delay) / decay_seconds);
  Samples line(delay);
  float dulled = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    float& cell = line[i % delay];
    wet[i] += cell;
    // Mixing in 0.4 of the previous value dulls each repeat, so high notes die away sooner than
    // low ones.
    dulled = std::lerp(cell, dulled, dullness);
    cell = dry[i] + dulled * feedback;
  }
}

// Spreads each sample out in time while leaving the strength of every frequency alone. A single 1
// comes out as -0.6, then 0.64 after one delay and 0.384 after two.
void diffuse(Samples& samples, std::size_t delay) {
  constexpr float feedback = 0.6F;
  Samples line(delay);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    float& cell = line[i % delay];
    const float entering = samples[i] + cell * feedback;
    samples[i] = cell - entering * feedback;
    cell = entering;
  }
}

}  // namespace

Samples filtered(const Samples& samples, Pass pass, const Curve& hertz, double q, Ends ends) {
  constexpr std::size_t retune_every = 16;
  Filter filter(pass, q);
  Samples result(samples.size());
  // A loop goes through twice, so that the filter enters it in the state in which it leaves it.
  for (int round = 0; round < (ends == Ends::joined ? 2 : 1); ++round) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
      if (i % retune_every == 0) filter.tune(hertz.at(static_cast<double>(i) / samples.size()));
      result[i] = filter.next(samples[i]);
    }
  }
  return result;
}

Samples filtered(const Samples& samples, Pass pass, double hertz, double q, Ends ends) {
  return filtered(samples, pass, Curve{{{0, hertz}}}, q, ends);
}

void add_room(Samples& samples, double amount) {
  constexpr std::array<std::size_t, 6> echo_delays{1013, 1171, 1303, 1459, 1607, 1753};
  constexpr std::array<std::size_t, 3> diffusion_delays{149, 307, 523};
  const double decay_seconds = 0.45 + amount;
  // Lengthened first, so that the echoes have silence to fade into after the sound ends.
  samples.resize(samples.size() + sample_count(decay_seconds));
  Samples wet(samples.size());
  for (std::size_t delay : echo_delays) add_fading_echoes(wet, samples, delay, decay_seconds);
  for (std::size_t delay : diffusion_delays) diffuse(wet, delay);
  mix_into(samples, wet, 0, amount / echo_delays.size());
}

}  // namespace wf::bake::sound
