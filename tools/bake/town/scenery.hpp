#pragma once

#include "bake/town/ground.hpp"

namespace wf::bake::town {

/// A house, a tree or a duck at its place on the map.
struct Thing {
  enum class Kind {
    painted,  ///< Part of the ground strips, so cars always pass in front of it.
    element,  ///< A sprite of its own in the decor list: it moves, or cars pass behind it.
    fixed,    ///< Placed by the game itself; here it only takes up room.
  };

  Kind kind = Kind::painted;
  std::string name;
  const Picture* picture = nullptr;
  Point place;
  double depth = 0;

  Box box() const { return Matrix::moving(place) * picture->box(); }
};

/// Everything that the plan places, from back to front. `ground` must still be bare.
std::vector<Thing> place_scenery(const Plan& plan, Catalogue& catalogue, const Roads& roads, const Ground& ground);

/// The text of "new_menu/arr_elements.json".
std::string elements_json(const std::vector<Thing>& things);

}  // namespace wf::bake::town
