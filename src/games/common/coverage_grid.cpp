/*
 * Keeps the grid points that fall inside a silhouette and reports progress as the done share of
 * them.
 */
#include "games/common/coverage_grid.hpp"

namespace wf {

CoverageGrid::CoverageGrid(const Shape& silhouette, const Rect& area, double step) {
  // The far edges get no points: a width of 100 with a step of 10 gives 10 columns, at offsets 0
  // to 90.
  const int columns = round_to_int(area.width() / step);
  const int rows = round_to_int(area.height() / step);
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      const Vec2 point{area.left + step * column, area.top + step * row};
      if (silhouette.contains(point)) points_.push_back({point});
    }
  }
}

double CoverageGrid::share() const {
  // Also keeps the division below from dividing by zero.
  if (points_.empty()) return 1;
  return static_cast<double>(std::ranges::count_if(points_, &GridPoint::done)) / static_cast<double>(points_.size());
}

void CoverageGrid::mark_all() {
  for (GridPoint& point : points_) point.done = true;
}

void CoverageGrid::reset() {
  for (GridPoint& point : points_) point.done = false;
}

}  // namespace wf
