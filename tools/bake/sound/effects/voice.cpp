/*
 * Makes the sound of a single repeat of a layer. Voice::oscillate builds a wave and Voice::replay
 * resamples a recording, both following the pitch factor from bend_of; Voice::shape then applies
 * filters, tremolo, volume and envelope. When the ends are joined, periodic parts are fitted to
 * whole cycles so that the end meets the start. Random values come from the voice's dice, so
 * changing the number or order of rolls changes the sound.
 */
#include "bake/sound/effects/voice.hpp"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <utility>

namespace wf::bake::sound {
namespace {

/// A value for every sample.
using Track = std::vector<double>;

double sine(double cycles) { return std::sin(2 * std::numbers::pi * cycles); }
double fraction(double cycles) { return cycles - std::floor(cycles); }
double place_of(std::size_t index, std::size_t length) { return static_cast<double>(index) / length; }

Track track_of(const Curve& curve, std::size_t length, double fallback = 0) {
  Track track(length);
  for (std::size_t i = 0; i < length; ++i) track[i] = curve.at(place_of(i, length), fallback);
  return track;
}

/// How many cycles have gone by at each sample, at `ratio` times a changing frequency.
Track cycles_of(const Track& hertz, Ends ends, double ratio = 1) {
  double scale = ratio / sample_rate;
  if (ends == Ends::joined) {
    const double total = std::accumulate(hertz.begin(), hertz.end(), 0.0) * scale;
    // A loop has to hold a whole number of cycles, and at least one, or its wave would break at
    // the seam. At 100.4 cycles the frequency is scaled down slightly to give 100.
    scale *= std::max(std::round(total), 1.0) / total;
  }
  Track cycles(hertz.size());
  // Summing step by step keeps the phase continuous while the frequency changes; multiplying the
  // time by the current frequency would make it jump.
  for (std::size_t i = 1; i < hertz.size(); ++i) cycles[i] = cycles[i - 1] + hertz[i - 1] * scale;
  return cycles;
}

/// Brings a looping pitch back to where it began, in its last moment.
void glide_home(Track& hertz) {
  const std::size_t length = std::min(sample_count(0.03), hertz.size() / 2);
  // Counted from the end, the very last value becomes the first one, and the blend returns to the
  // curve's own course within 0.03 seconds, or half the track if that is shorter.
  for (std::size_t i = 0; i < length; ++i)
    hertz.rbegin()[i] = std::lerp(hertz[0], hertz.rbegin()[i], place_of(i, length));
}

/// The factor by which shift, vibrato and roughness move the pitch.
Track bend_of(const Voice& voice, std::size_t length) {
  constexpr double usual_vibrato_depth = 0.5;
  constexpr std::size_t wander_step = sample_rate / 70;
  const Layer& layer = voice.layer;
  Track bend = track_of(layer.shift, length);
  if (layer.vibrato) {
    const Track cycles = cycles_of(track_of(layer.vibrato, length), voice.ends);
    const Track depth = track_of(layer.vibrato_depth, length, usual_vibrato_depth);
    // Up to the loop below, `bend` holds semitones. Shift, vibrato, the voice's offset and
    // roughness add up there and become one factor, so 12 in total doubles the pitch.
    for (std::size_t i = 0; i < length; ++i) bend[i] += depth[i] * sine(cycles[i]);
  }
  double from = 0, to = 0;
  for (std::size_t i = 0; i < length; ++i) {
    // Each step starts from the previous goal and rolls a new one, so the pitch wanders without
    // jumps.
    if (i % wander_step == 0) from = std::exchange(to, layer.rough * voice.dice.roll());
    bend[i] = from_semitones(bend[i] + voice.semitones + std::lerp(from, to, place_of(i % wander_step, wander_step)));
  }
  return bend;
}

/// A sawtooth with its edge rounded over two samples, which keeps high notes free of stray tones.
double saw(double cycles, double step) {
  // `step` is the number of cycles per sample. At phase 0 the correction is 1 and the result 0;
  // just below phase 1 it is -1 and the result is 0 again, so both sides of the edge meet at zero.
  const double phase = fraction(cycles);
  const double edge = std::max(1 - std::min(phase, 1 - phase) / step, 0.0);
  return 2 * phase - 1 + (phase < 0.5 ? edge * edge : -edge * edge);
}

double tone(Wave wave, double cycles, double step) {
  switch (wave) {
    case Wave::triangle: return 1 - 4 * std::abs(fraction(cycles + 0.25) - 0.5);
    // The ramps of two saws half a cycle apart cancel, which leaves a level of -1 or 1 with both
    // edges rounded.
    case Wave::square: return saw(cycles, step) - saw(cycles + 0.5, step);
    case Wave::saw: return saw(cycles, step);
    default: return sine(cycles);
  }
}

/// Struck metal: the overtones of a free bar, the higher ones dying sooner.
Samples bell(const Track& hertz, Ends ends) {
  struct Overtone {
    double ratio, gain, decay;
  };
  constexpr Overtone overtones[] = {{1, 1, 0}, {1.006, 0.3, 0}, {2.76, 0.6, 3}, {5.4, 0.3, 8}, {8.93, 0.12, 16}};
  constexpr double highest_hertz = 14000;
  Samples samples(hertz.size());
  // The early exit relies on the overtones being in rising order. At 1600 hertz the last would lie
  // at 14288 and is dropped, while 5.4 gives 8640 and stays. A loop gets no decay, as a sound that
  // has died down could not run on into its loud start.
  for (const auto [ratio, gain, decay] : overtones) {
    if (ratio > 1 && ratio * std::ranges::max(hertz) > highest_hertz) break;
    const Track cycles = cycles_of(hertz, ends, ratio);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] += gain * sine(cycles[i]) * (ends == Ends::open ? std::exp(-decay * place_of(i, samples.size())) : 1);
    }
  }
  return samples;
}

/// An engine: a puff for each cycle, no two alike, ringing in an exhaust pipe.
Samples motor(const Voice& voice, const Track& cycles) {
  constexpr std::pair<double, double> pipe_hertz_and_gain[] = {{150, 0.7}, {340, 1}, {720, 0.8}, {1400, 0.25}};
  Samples puffs(cycles.size());
  double strength = 1;
  for (std::size_t i = 0; i < cycles.size(); ++i) {
    // A higher whole number marks a new cycle, so each puff keeps one strength while the second
    // roll roughens every sample. Within a cycle the puff falls to about a thousandth.
    if (i > 0 && std::floor(cycles[i]) > std::floor(cycles[i - 1])) strength = 1 + 0.3 * voice.dice.roll();
    puffs[i] = strength * std::exp(-7 * fraction(cycles[i])) * (1 + 1.2 * voice.dice.roll());
  }
  Samples samples;
  // Each resonance filters the same puffs and the results are added; filtering one after another
  // would leave little but their overlap.
  for (const auto& [hertz, gain] : pipe_hertz_and_gain) {
    mix_into(samples, filtered(puffs, Pass::band, hertz * voice.layer.throat, 3.5, voice.ends), 0, gain);
  }
  return filtered(samples, Pass::low, 2200 * voice.layer.throat, flat_q, voice.ends);
}

Samples noise(const Voice& voice, std::size_t length) {
  constexpr double harsh_above = 7000;
  Samples samples(length);
  for (float& sample : samples) sample = voice.dice.roll();
  return filtered(samples, Pass::low, harsh_above, flat_q, voice.ends);
}

Curve scaled(Curve curve, double factor) {
  for (Curve::Point& point : curve.points) point.value *= factor;
  return curve;
}

// The three resonances work side by side on the same input. A throat of 2 doubles them, moving the
// vowel "a" from 800, 1250 and 2700 hertz to 1600, 2500 and 5400.
Samples spoken(const Voice& voice, const Samples& samples) {
  constexpr double gains[] = {1, 0.9, 0.45}, qs[] = {5, 8, 10};
  Samples mouth;
  for (std::size_t i = 0; i < voice.layer.formants.size(); ++i) {
    const Curve hertz = scaled(voice.layer.formants[i], voice.layer.throat);
    mix_into(mouth, filtered(samples, Pass::band, hertz, qs[i], voice.ends), 0, gains[i]);
  }
  return mouth;
}

Samples coloured(const Voice& voice, Samples samples) {
  constexpr double usual_band_q = 1.5;
  const Layer& layer = voice.layer;
  const auto apply = [&](Pass pass, const Curve& hertz, double q) {
    // The filters move with the pitch offset of this repeat, so a sound raised by 12 semitones has
    // its 1000 hertz limit at 2000 and keeps its character.
    if (hertz) samples = filtered(samples, pass, scaled(hertz, from_semitones(voice.semitones)), q, voice.ends);
  };
  apply(Pass::band, layer.band, layer.q.value_or(usual_band_q));
  // `q` belongs to the band filter if there is one, and otherwise to the low pass.
  apply(Pass::low, layer.low, layer.band ? flat_q : layer.q.value_or(flat_q));
  apply(Pass::high, layer.high, flat_q);
  return layer.formants[0] ? spoken(voice, samples) : samples;
}

void add_tremolo(const Voice& voice, Samples& samples) {
  constexpr double usual_depth = 0.6;
  const Track cycles = cycles_of(track_of(voice.layer.tremolo, samples.size()), voice.ends);
  const Track depth = track_of(voice.layer.tremolo_depth, samples.size(), usual_depth);
  // The factor swings between 1 - depth and 1, so tremolo only ever takes volume away: the usual
  // depth of 0.6 gives 0.4 to 1.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= 1 - depth[i] * (0.5 - 0.5 * sine(cycles[i]));
}

void add_envelope(Samples& samples, Envelope envelope) {
  const double seconds = seconds_of(samples.size());
  if (envelope == Envelope::soft) return fade_ends(samples, std::min(0.02, seconds / 5), std::min(0.25, seconds / 3));
  if (envelope == Envelope::swell) return fade_ends(samples, seconds / 2, seconds / 2);
  // Pluck goes on to the short fades below, because its decay still leaves about 1 percent at the
  // end, which would click. The shares of `seconds` keep the fades from outgrowing a brief sound.
  if (envelope == Envelope::pluck) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= std::exp(-4.5 * place_of(i, samples.size()));
  }
  fade_ends(samples, std::min(0.002, seconds / 10), std::min(0.02, seconds / 5));
}

Envelope envelope_of(const Layer& layer) {
  if (layer.envelope) return *layer.envelope;
  const Wave* wave = std::get_if<Wave>(&layer.source);
  if (wave && *wave == Wave::bell) return Envelope::pluck;
  // A wave starts and stops abruptly and needs softening, unless its volume curve already shapes
  // it. Instruments and reused recipes have a course of their own.
  return wave && !layer.volume ? Envelope::soft : Envelope::flat;
}

}  // namespace

Samples Voice::oscillate(Wave wave, std::size_t length) const {
  if (wave == Wave::noise) return noise(*this, length);
  Track hertz = bend_of(*this, length);
  for (std::size_t i = 0; i < length; ++i) hertz[i] *= layer.pitch.at(place_of(i, length));
  // The glide must come before the cycles are counted, since cycles_of fits whole cycles to the
  // final course of the pitch.
  if (ends == Ends::joined) glide_home(hertz);
  if (wave == Wave::bell) return bell(hertz, ends);

  Track cycles = cycles_of(hertz, ends);
  if (layer.fm > 0) {
    const Track modulator = cycles_of(hertz, ends, layer.fm);
    const Track radians = track_of(layer.fm_depth, length, 1);
    // The depth is in radians, hence the division into cycles. The modulator is fitted to whole
    // cycles separately, so it closes a loop as well.
    for (std::size_t i = 0; i < length; ++i) cycles[i] += radians[i] * sine(modulator[i]) / (2 * std::numbers::pi);
  }
  if (wave == Wave::motor) return motor(*this, cycles);
  Samples samples(length);
  for (std::size_t i = 0; i < length; ++i) samples[i] = tone(wave, cycles[i], hertz[i] / sample_rate);
  return samples;
}

Samples Voice::replay(const Samples& recording, Ends recording_ends, std::optional<std::size_t> length) const {
  const std::size_t size = recording.size();
  if (size == 0) return Samples(length.value_or(0));
  const auto sample = [&](std::size_t i) {
    // Past its end, a joined recording starts again and an open one is silent. This also serves
    // the neighbour at whole + 1 when `whole` is the last sample.
    return i < size || recording_ends == Ends::joined ? recording[i % size] : 0;
  };
  // With no length given, the pitch curves run over the recording rather than over the result.
  const Track bend = bend_of(*this, length.value_or(size));
  Samples samples;
  for (double position = 0;;) {
    const auto whole = static_cast<std::size_t>(position);
    const std::size_t progress = length ? samples.size() : whole;
    // Without a length, the result ends when the recording is used up: 1000 samples at a factor of
    // 2 give 500, an octave higher. With a length, exactly that many come out, whatever the pitch.
    if (progress >= bend.size()) return samples;
    samples.push_back(std::lerp(sample(whole), sample(whole + 1), fraction(position)));
    position += bend[progress];
  }
}

Samples Voice::shape(Samples samples) const {
  samples = coloured(*this, std::move(samples));
  if (layer.tremolo) add_tremolo(*this, samples);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= layer.volume.at(place_of(i, samples.size()), 1);
  // A loop whose volume ends elsewhere than it began would click at the seam, so it is faded like
  // an open sound. Other loops get an envelope only if the recipe names one. The envelope comes
  // last, so nothing after it disturbs the faded ends.
  const bool volume_jumps = layer.volume.at(0) != layer.volume.at(1);
  if (ends == Ends::open || layer.envelope || volume_jumps) add_envelope(samples, envelope_of(layer));
  return samples;
}

}  // namespace wf::bake::sound
