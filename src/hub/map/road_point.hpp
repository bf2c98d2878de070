#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.hpp"
#include "hub/map/service.hpp"

namespace wf::hub {

/// A road point's place in the map's list of points.
using PointId = int;

/// Free text that gives a road point its part in the traffic. Most words count wherever they stand in it.
struct Tag {
  std::optional<std::string> text;

  bool operator==(const Tag&) const = default;
  bool is(std::string_view word) const { return text == word; }
  bool has(std::string_view word) const { return text && text->find(word) != std::string::npos; }
  /// Whether it holds the service's name followed by `step`, as in "gas_wait".
  bool has(Service service, std::string_view step) const;
  /// Its digits, which name a parking place.
  std::string place() const;
};

struct Link {
  PointId point = 0;
  double length = 0;

  bool operator==(const Link&) const = default;
};

/// Where a car stands and how it is turned.
struct Pose {
  Vec2 pos;
  double heading = 0;  ///< the way it faces, which picks its picture
  double tilt = 0;     ///< the rotation of that picture, on slopes

  bool operator==(const Pose&) const = default;
};

/// The pose that far between two others, turning the short way.
Pose between(const Pose& from, const Pose& to, double share);

/// One stepping stone of a lane, in map coordinates.
struct RoadPoint {
  Pose pose;
  double depth_inc = 0;
  std::vector<Link> next;
  std::vector<Link> previous;
  std::vector<PointId> to_check;  ///< must be free of other cars before a car comes here
  Tag tag;

  bool avail = true;    ///< routes may lead here and cars be dropped here
  bool locked = false;  ///< cars stop in front of it
  bool frozen = false;  ///< an entrance that rests after a visit

  bool operator==(const RoadPoint&) const = default;
  /// What stands lower on the map is drawn in front.
  double depth() const { return std::round(-10 * pose.pos.y + depth_inc); }
};

}  // namespace wf::hub
