#pragma once

#include <span>
#include <vector>

#include "engine/graphics/mask.hpp"

namespace wf {

struct GridPoint {
  Vec2 pos;
  bool done = false;
};

/// Points laid evenly over a vehicle, by which a tool's progress is measured: how much of the vehicle has been foamed,
/// brushed, rinsed or painted.
class CoverageGrid {
 public:
  CoverageGrid() = default;
  /// The points of `silhouette` that lie whole steps from the corner of `area`, column by column.
  CoverageGrid(const Shape& silhouette, const Rect& area, double step);

  std::span<const GridPoint> points() const { return points_; }
  /// How much is done, from 0 to 1. With no points there is nothing left to do.
  double share() const;

  /// Offers each point that is not yet done, and marks it when the tool `reaches` it.
  template <class Reaches>
  void mark(Reaches reaches) {
    for (GridPoint& point : points_) point.done = point.done || reaches(point.pos);
  }
  void mark_all();
  void reset();

 private:
  std::vector<GridPoint> points_;
};

}  // namespace wf
