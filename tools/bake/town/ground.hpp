#pragma once

#include <array>

#include "bake/town/catalogue.hpp"
#include "bake/town/roads/roads.hpp"

namespace wf::bake::town {

/// The five strips that lie under everything else on the map.
class Ground {
 public:
  /// Starts as the bare terrain with the roads on it.
  Ground(const Catalogue& catalogue, const Roads& roads);

  /// As 0xAARRGGBB; clear over the sea. Beyond the map, the colour at its edge.
  std::uint32_t colour_at(Point place) const;
  void paint(const Picture& picture, Point place);
  void write(Job& job) const;

 private:
  /// The origin of each is the map's.
  std::array<Picture, 5> strips_;
};

}  // namespace wf::bake::town
