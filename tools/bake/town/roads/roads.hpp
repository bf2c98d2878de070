#pragma once

#include <string>
#include <vector>

#include "bake/town/plan.hpp"
#include "bake/town/roads/course.hpp"

namespace wf::bake::town {

inline constexpr double lane_width = 27;
/// How far from a junction's middle its three arms end.
inline constexpr double junction_reach = 42;

/// From the middle of a street's lane to where its cars run. Cars are taller than a lane is wide, so those that cross
/// the screen keep towards their kerbs, or the nearer one would hide half of the other.
inline Point kerbward(Point direction) { return {0, direction.x * (direction.x > 0 ? 6 : 1.5)}; }

struct RoadPoint {
  Point place;
  Point direction;
  std::vector<int> next;
  std::vector<int> previous;
  std::vector<int> to_check;  ///< Points that must be free before a car takes this one.
  std::string tag;

  /// For a point of a street.
  Point lane_middle() const { return place - kerbward(direction); }
};

/// A two-way street from one junction, or edge of the map, to the next.
struct Stretch {
  Course centre;
  bool starts_at_junction = false;
  bool ends_at_junction = false;
};

/// The town's roads: the graph that cars follow, and the very same lines for the painter.
struct Roads {
  std::vector<RoadPoint> points;
  std::vector<Stretch> stretches;
  std::vector<Course> turns;   ///< The ways across junctions.
  std::vector<Course> drives;  ///< One-way lanes beside the streets.
  std::vector<Point> bays;     ///< Where parked cars stand.

  int add_point(Point place, Point direction);
  /// Lays evenly spaced points along a course between two that exist, links them all, and gives the new ones.
  std::vector<int> join(int from, const Course& course, int to);
  /// The first `among` points are searched.
  int nearest_point(Point place, std::size_t among) const;
  /// Lets only one car at a time into two runs of points: each run's first point watches the whole of the other.
  void exclude(const std::vector<int>& one, const std::vector<int>& other);
};

/// Throws SourceError where the plan's roads do not meet or leave no room for their traffic.
Roads build_roads(const Plan& plan);

/// The text of "new_menu/arr_points.json".
std::string road_points_json(const Roads& roads);

}  // namespace wf::bake::town
