#pragma once

#include "bake/sound/effects/recipe_book.hpp"
#include "bake/sound/signal/samples.hpp"

namespace wf::bake::sound {

/// The loudness of an effect whose `level` is 0, in dBFS.
constexpr double effect_loudness = -18;

/// Makes an effect ready to encode: at its loudness, without DC, and with silent or joined ends.
Samples make_effect(const RecipeBook& book, const Recipe& recipe);

}  // namespace wf::bake::sound
