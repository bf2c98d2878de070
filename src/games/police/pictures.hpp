#pragma once

#include "core/game_object.hpp"

namespace wf::police {

/// The race's pictures that more than one piece draws, loaded once for a race.
struct RacePictures {
  /// Loaded by the one that owns them, from the pack's race folder.
  void load(const GameObject& owner);

  Sprite road, robber, flash, repair, repair_ring;
  Sprite bridge_post, plank_1, plank_2, road_edge;
  Sprite tunnel_wall, tunnel_corner, tunnel_sign, gear;
  /// The pieces of a tunnel cover: the end that slides, the middle ones and the fixed end.
  Sprite cover_loose_end, cover_middle, cover_fixed_end;
  Sprite plate, pillar, pillar_cap_slanted, pillar_cap_flat;
  Sprite smoke, flare, cloud, star;
};

}  // namespace wf::police
