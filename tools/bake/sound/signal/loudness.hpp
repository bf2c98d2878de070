#pragma once

#include "bake/sound/signal/samples.hpp"

namespace wf::bake::sound {

/// How loud the loudest moment is on a small speaker, as an amplitude. A sharp click or a deep thud counts by its
/// peak, so a sound brought to a loudness never peaks more than 14 dB above it.
double loudness(const Samples& samples);
/// The same over the whole length, for music.
double average_loudness(const Samples& samples);
/// Leaves silence as it is.
void set_loudness(Samples& samples, double wanted);

}  // namespace wf::bake::sound
