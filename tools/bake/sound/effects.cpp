/*
 * Parses the job's own recipes and puts them in one book with the shared ones. It then renders
 * them in parallel and writes the same Ogg data under each name of a recipe.
 */
#include "bake/sound/effects.hpp"

#include "bake/pipeline/parallel.hpp"
#include "bake/sound/effects/effect.hpp"
#include "bake/sound/ogg.hpp"

namespace wf::bake {

bool is_effect_file(const Path& file) { return file.extension() == ".sfx"; }

void bake_effects(Job& job) {
  job.depend_on(WHEELFORD_SOUNDFONT);
  const auto recipes = sound::parse_recipes(job.read(job.source()), job.source());
  sound::RecipeBook book;
  book.add(recipes);
  for (const Path& shared : job.list("sound/shared", ".sfx")) {
    if (shared != job.source()) book.add(sound::parse_recipes(job.read(shared), shared));
  }

  parallel_for(recipes.size(), [&](std::size_t index) {
    const sound::Recipe& recipe = recipes[index];
    // This must come before make_effect, which follows uses recursively with no depth limit of its
    // own.
    book.check_uses(recipe);
    if (recipe.is_part) return;
    const std::string ogg = sound::encode_ogg({sound::make_effect(book, recipe)}, recipe.loop.has_value());
    for (const std::string& name : recipe.names) job.write(name + ".ogg", ogg);
  });
}

}  // namespace wf::bake
