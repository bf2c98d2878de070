/*
 * Renders one recipe to finished samples. mix_layers gives each layer a LayerPlayer, and a player
 * whose layer uses another recipe calls mix_layers again for its recording. That recursion ends
 * only because RecipeBook::check_uses has already turned down recipes that use themselves. A
 * looping recipe is handled throughout so that its end runs on into its start, while others are
 * trimmed, faded and padded.
 */
#include "bake/sound/effects/effect.hpp"

#include <cmath>

#include "bake/pipeline/error.hpp"
#include "bake/sound/effects/voice.hpp"
#include "bake/sound/signal/loudness.hpp"

namespace wf::bake::sound {
namespace {

constexpr double overlap_seconds = 0.15;

Samples mix_layers(const RecipeBook& book, const Recipe& recipe);

/// Joins the ends of a recording by fading what it has beyond `length` over its beginning.
Samples cross_faded(Samples samples, std::size_t length) {
  // `samples` must hold at least `length` values, or this unsigned difference wraps. At i = 0 the
  // share is 0, so the first sample is exactly the one that followed the last kept sample. The
  // square roots keep the summed power of two unlike signals level.
  const std::size_t overlap = samples.size() - length;
  for (std::size_t i = 0; i < overlap; ++i) {
    const double share = static_cast<double>(i) / overlap;
    samples[i] = samples[i] * std::sqrt(share) + samples[length + i] * std::sqrt(1 - share);
  }
  samples.resize(length);
  return samples;
}

/// Sounds one layer of a recipe as often as it repeats.
class LayerPlayer {
 public:
  // `layer` must be an element of `recipe.layers`, as its index goes into the seed: with seed 2,
  // the third layer gets 2002. Layers that share a seed therefore still differ.
  LayerPlayer(const RecipeBook& book, const Recipe& recipe, const Layer& layer)
      : recipe_(recipe), layer_(layer), dice_(layer.seed * 1000 + (&layer - recipe.layers.data())) {
    bool endless = std::holds_alternative<Wave>(layer.source);
    if (const auto* instrument = std::get_if<Instrument>(&layer.source)) {
      recording_ = play_notes(*instrument, layer.notes);
    } else if (std::holds_alternative<Reuse>(layer.source)) {
      const Recipe& used = book.used_by(recipe, layer);
      recording_ = mix_layers(book, used);
      endless = used.loop.has_value();
      if (endless) recording_ends_ = Ends::joined;
    }
    // A layer with its own `len` ends openly even inside a loop.
    if (endless && recipe.loop && !layer.len) ends_ = Ends::joined;
  }

  void play_into(Samples& mix) {
    double time = layer_.at;
    for (int i = 0; i < layer_.repeat; ++i) {
      const double progress = i / std::max(layer_.repeat - 1.0, 1.0);
      // Without `every`, the repeats spread over the loop: four in 2 seconds start 0.5 seconds
      // apart. Jitter delays only the one sound, as `time` advances by the gap alone.
      const double gap = layer_.every.at(progress, recipe_.loop.value_or(0) / layer_.repeat);
      const double delay = layer_.jitter * gap * std::abs(dice_.roll());
      const double unevenness = -6 * layer_.jitter * std::abs(dice_.roll());
      Samples sound = sound_once(layer_.rise * progress + layer_.scatter * dice_.roll());
      if (peak(sound) == 0) throw SourceError(recipe_.file, layer_.line, "this layer is silent");
      // Every layer starts out equally loud, so its gain alone says how it stands against the others.
      set_loudness(sound, from_decibels(layer_.gain - layer_.fade * progress + unevenness));
      mix_into(mix, sound, sample_count(time + delay), 1);
      time += gap;
    }
  }

 private:
  Samples sound_once(double semitones) {
    const Voice voice{layer_, dice_, ends_, semitones};
    std::optional<std::size_t> length;
    // A wave always gets a length here, since read_layer demands a `len` or a loop.
    if (layer_.len || ends_ == Ends::joined) length = sample_count(layer_.len ? *layer_.len : *recipe_.loop);
    if (const auto* wave = std::get_if<Wave>(&layer_.source)) return voice.shape(voice.oscillate(*wave, *length));
    if (ends_ == Ends::open) return voice.shape(voice.replay(recording_, recording_ends_, length));

    // A looped recording that goes evenly into this loop at its own pitch already meets its start,
    // so it needs no cross-fade.
    const bool fits =
        *length % recording_.size() == 0 && semitones == 0 && !layer_.shift && !layer_.vibrato && layer_.rough == 0;
    const std::size_t overlap = fits ? 0 : std::min(sample_count(overlap_seconds), *length);
    return voice.shape(cross_faded(voice.replay(recording_, recording_ends_, *length + overlap), *length));
  }

  const Recipe& recipe_;
  const Layer& layer_;
  Dice dice_;
  Samples recording_;
  Ends recording_ends_ = Ends::open;
  Ends ends_ = Ends::open;
};

Samples mix_layers(const RecipeBook& book, const Recipe& recipe) {
  if (recipe.layers.empty()) throw SourceError(recipe.file, recipe.line, "this recipe has no layers");
  Samples mix;
  for (const Layer& layer : recipe.layers) LayerPlayer(book, recipe, layer).play_into(mix);
  // The room comes first, so that folding or trimming works on the sound including it.
  if (recipe.room > 0) add_room(mix, recipe.room);
  if (recipe.loop) return fold_round(mix, sample_count(*recipe.loop));
  trim_tail(mix);
  return mix;
}

}  // namespace

Samples make_effect(const RecipeBook& book, const Recipe& recipe) {
  constexpr double lowest_hertz = 30;
  Samples samples =
      filtered(mix_layers(book, recipe), Pass::high, lowest_hertz, flat_q, recipe.loop ? Ends::joined : Ends::open);
  if (!recipe.loop) {
    // A breath of silence on each side takes up what the encoder smears.
    constexpr double margin_seconds = 0.006;
    // Fading must precede the padding, or it would act on the silence instead of the sound.
    fade_ends(samples, 0.001, 0.015);
    samples.insert(samples.begin(), sample_count(margin_seconds), 0);
    samples.resize(samples.size() + sample_count(margin_seconds));
  }
  set_loudness(samples, from_decibels(effect_loudness + recipe.level));
  return samples;
}

}  // namespace wf::bake::sound
