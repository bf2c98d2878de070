#pragma once

#include "bake/sound/signal/curve.hpp"
#include "bake/sound/signal/samples.hpp"

namespace wf::bake::sound {

enum class Pass { low, band, high };
/// Whether a sound's end is followed by silence or by its own beginning.
enum class Ends { open, joined };

constexpr double flat_q = 0.707;

/// A two-pole filter whose frequency follows a curve over the length of the sound.
Samples filtered(const Samples& samples, Pass pass, const Curve& hertz, double q, Ends ends);
Samples filtered(const Samples& samples, Pass pass, double hertz, double q, Ends ends);

/// Adds the echo of a small, soft room, which lengthens the sound. `amount` runs from 0 to 1.
void add_room(Samples& samples, double amount);

}  // namespace wf::bake::sound
