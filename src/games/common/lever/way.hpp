#pragma once

#include <vector>

#include "engine/math/geometry.hpp"

namespace wf {

/// Ways count from 1. The first three have one corner each; the others have more.
inline constexpr int lever_ways = 6;
inline constexpr int simple_lever_ways = 3;

/// The groove that a lever runs in.
struct LeverWay {
  Vec2 lever_pos;                ///< where the lever rests
  std::vector<Vec2> path_point;  ///< the corners in order, and last the goal

  int vertex_cnt() const { return static_cast<int>(path_point.size()); }
  Vec2 vertex(int index) const { return path_point.at(static_cast<std::size_t>(index)); }
};

/// That way on a panel that rests at `panel`.
LeverWay lever_way(int pick_way, Vec2 panel);

}  // namespace wf
