/*
 * Looks up one of six fixed grooves and shifts its rest point and corners alike, from where they
 * were drawn to where the panel stands.
 */
#include "games/common/lever/way.hpp"

#include <array>

namespace wf {

LeverWay lever_way(int pick_way, Vec2 panel) {
  // The same points as in content/art/lever/lever.svg, where the panel is drawn around `drawn_at`.
  constexpr Vec2 drawn_at{900, 350};
  static const std::array<LeverWay, lever_ways> ways{{
      {{933, 211}, {{845, 350}, {932, 490}}},
      {{853, 220}, {{948, 220}, {948, 482}}},
      {{900, 220}, {{970, 482}, {860, 482}}},
      {{937, 218}, {{842, 281}, {920, 354}, {842, 416}, {936, 485}}},
      {{854, 218}, {{956, 218}, {956, 350}, {843, 350}, {843, 484}, {947, 484}}},
      {{854, 218}, {{957, 360}, {844, 356}, {947, 484}}},
  }};
  // Way 1 is entry 0, and `at` throws for a pick outside 1 to 6. Being a copy, it leaves the
  // shared table unshifted.
  LeverWay way = ways.at(static_cast<std::size_t>(pick_way - 1));
  way.lever_pos += panel - drawn_at;
  for (Vec2& vertex : way.path_point) vertex += panel - drawn_at;
  return way;
}

}  // namespace wf
