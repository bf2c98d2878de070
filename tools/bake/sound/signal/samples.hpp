#pragma once

#include <cstddef>
#include <vector>

namespace wf::bake::sound {

constexpr int sample_rate = 44100;

/// One channel of sound; full scale is 1.
using Samples = std::vector<float>;
/// A whole sound: one channel, or left and right, of equal length.
using Channels = std::vector<Samples>;

std::size_t sample_count(double seconds);
double seconds_of(std::size_t samples);
double from_decibels(double decibels);
double from_semitones(double semitones);

float peak(const Samples& samples);
void amplify(Samples& samples, double gain);
/// Adds `part` from sample `start` on, lengthening `mix` as needed.
void mix_into(Samples& mix, const Samples& part, std::size_t start, double gain);
void fade_ends(Samples& samples, double in_seconds, double out_seconds);
/// Cuts off the end that is too quiet to hear.
void trim_tail(Samples& samples);
/// Makes a loop of `length` samples: what rings on past its end is heard over its beginning.
Samples fold_round(const Samples& samples, std::size_t length);

}  // namespace wf::bake::sound
