#pragma once

#include <random>

#include "bake/sound/effects/recipe.hpp"
#include "bake/sound/signal/filters.hpp"

namespace wf::bake::sound {

/// Chance that comes out the same with every standard library.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}
  /// From -1 to 1.
  double roll() { return engine_() * 2.0 / std::mt19937::max() - 1; }

 private:
  std::mt19937 engine_;
};

/// One sounding of a layer. With joined ends, everything that swings does so a whole number of times.
struct Voice {
  const Layer& layer;
  Dice& dice;
  Ends ends;
  double semitones;  // this repeat's distance from the layer's own pitch

  Samples oscillate(Wave wave, std::size_t length) const;
  /// Plays a recording at the layer's pitch, for `length` samples or to its end. One with joined ends goes round.
  Samples replay(const Samples& recording, Ends recording_ends, std::optional<std::size_t> length) const;
  /// Applies the layer's filters, tremolo and envelope.
  Samples shape(Samples samples) const;
};

}  // namespace wf::bake::sound
