#pragma once

#include <vector>

#include "bake/sound/effects/recipe.hpp"

namespace wf::bake::sound {

/// The recipes that the layers of one file can use.
class RecipeBook {
 public:
  /// Adds the recipes of one file. Fails if two of them have one name.
  void add(const std::vector<Recipe>& recipes);

  /// The recipe that a `use` layer of `user` names. One of the user's own file comes first.
  const Recipe& used_by(const Recipe& user, const Layer& layer) const;
  /// Fails if the recipe uses something unknown, or in the end itself.
  void check_uses(const Recipe& recipe, int depth = 0) const;

 private:
  const Recipe* find(const std::string& name, const std::filesystem::path* only_file) const;

  std::vector<Recipe> recipes_;
};

}  // namespace wf::bake::sound
