#pragma once

#include <span>
#include <vector>

#include "engine/math/geometry.hpp"

namespace wf {

struct Waypoint {
  Vec2 pos;
  double speed_factor = 1;
};

/// A way through the room, measured along its length. Progress runs from 0 at its start to 1 at its end.
class Path {
 public:
  Path() : Path(std::vector<Waypoint>{}) {}
  /// Straight from each point to the next.
  explicit Path(std::vector<Waypoint> points);

  static Path line(Vec2 from, Vec2 to);
  static Path through(std::span<const Vec2> points);
  /// From the first point to the last, rounding off each corner between them.
  static Path smooth(std::span<const Waypoint> points);
  static Path smooth(std::span<const Vec2> points);

  /// The same way, moved so that it starts at `start`.
  Path starting_at(Vec2 start) const;

  double length() const { return distances_.back(); }
  Waypoint at(double progress) const;
  /// The progress of the path's point that is nearest to `point`.
  double progress_near(Vec2 point) const;
  std::span<const Waypoint> points() const { return points_; }

 private:
  std::vector<Waypoint> points_;   // never empty
  std::vector<double> distances_;  // of each point from the start
};

/// Something on its way along a path.
struct Journey {
  Journey(Path way, double pace) : path(std::move(way)), speed(pace), progress(pace < 0 ? 1 : 0) {}

  Path path;
  double speed;  ///< pixels a frame; negative goes backwards
  double progress;

  Vec2 position() const { return path.at(progress).pos; }
  /// Moves on by one frame. True on arrival.
  bool advance();
};

}  // namespace wf
