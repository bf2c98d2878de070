/*
 * Keeps recipes from several files in one list and resolves the names that layers use. All files
 * must be added before anything is looked up, as growing the list can invalidate the references
 * handed out.
 */
#include "bake/sound/effects/recipe_book.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "bake/pipeline/error.hpp"

namespace wf::bake::sound {

void RecipeBook::add(const std::vector<Recipe>& recipes) {
  for (const Recipe& recipe : recipes) {
    for (const std::string& name : recipe.names) {
      // Only names within one file clash, so a file may have its own version of a shared name.
      if (const Recipe* twin = find(name, &recipe.file)) {
        throw SourceError(recipe.file, recipe.line, fmt::format("\"{}\" is already made on line {}", name, twin->line));
      }
    }
    recipes_.push_back(recipe);
  }
}

const Recipe* RecipeBook::find(const std::string& name, const std::filesystem::path* only_file) const {
  for (const Recipe& recipe : recipes_) {
    if ((!only_file || recipe.file == *only_file) && std::ranges::count(recipe.names, name) > 0) return &recipe;
  }
  return nullptr;
}

const Recipe& RecipeBook::used_by(const Recipe& user, const Layer& layer) const {
  const std::string& name = std::get<Reuse>(layer.source).name;
  // "Own" means the file of the recipe being resolved: a shared recipe looks in its shared file
  // first, not in the effect's.
  if (const Recipe* own = find(name, &user.file)) return *own;
  if (const Recipe* shared = find(name, nullptr)) return *shared;
  throw SourceError(user.file, layer.line, fmt::format("\"{}\" is in neither this file nor sound/shared/", name));
}

void RecipeBook::check_uses(const Recipe& recipe, int depth) const {
  constexpr int deepest = 12;
  // Counting depth replaces a record of visited recipes. A cycle keeps descending until depth 13
  // and stops there.
  if (depth > deepest) throw SourceError(recipe.file, recipe.line, "this recipe uses itself");
  for (const Layer& layer : recipe.layers) {
    if (std::holds_alternative<Reuse>(layer.source)) check_uses(used_by(recipe, layer), depth + 1);
  }
}

}  // namespace wf::bake::sound
