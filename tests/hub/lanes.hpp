#pragma once

#include <map>
#include <string>
#include <vector>

#include "hub/traffic/roads.hpp"

namespace wf::hub {

/// Lays out small road maps: straight lanes of points 10 px apart.
class Lanes {
 public:
  static constexpr double spacing = 10;

  /// Returns the lane's first point; `tags` are keyed by the position in the lane.
  PointId add(Vec2 start, double heading, int count, const std::map<int, std::string>& tags = {}) {
    const auto first = static_cast<PointId>(points.size());
    for (int i = 0; i < count; ++i) {
      points.push_back({.pose = {start + polar(spacing * i, heading), heading}});
      if (tags.contains(i)) points.back().tag.text = tags.at(i);
      if (i > 0) link(first + i - 1, first + i);
    }
    return first;
  }

  void link(PointId from, PointId to) {
    const double length = distance(at(from).pose.pos, at(to).pose.pos);
    at(from).next.push_back({to, length});
    at(to).previous.push_back({from, length});
  }

  RoadPoint& at(PointId id) { return points.at(static_cast<std::size_t>(id)); }

  std::vector<RoadPoint> points;
};

}  // namespace wf::hub
