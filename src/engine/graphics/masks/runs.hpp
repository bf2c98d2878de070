#pragma once

#include <span>
#include <vector>

#include "engine/math/geometry.hpp"

namespace wf {

/// The solid cells of a grid, as runs along its rows. A mask stretches the grid over its bounds, so each run is a
/// rectangle, and no test takes longer than the grid is fine however the mask is scaled.
class Runs {
 public:
  struct Run {
    int first = 0;
    int end = 0;  ///< one past the last
  };

  /// Asks `solid(column, row)` about every cell.
  template <class Solid>
  Runs(int columns, int rows, Solid solid) : columns_(columns) {
    row_starts_.push_back(0);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const int first = column;
        while (column < columns && solid(column, row)) ++column;
        if (column > first) runs_.push_back({first, column});
      }
      row_starts_.push_back(runs_.size());
    }
  }

  bool empty() const { return runs_.empty(); }
  int columns() const { return columns_; }
  int rows() const { return static_cast<int>(row_starts_.size()) - 1; }
  std::span<const Run> row(int index) const {
    return std::span(runs_).subspan(row_starts_[index], row_starts_[index + 1] - row_starts_[index]);
  }

  /// Drops the blank rows and columns around a grid that is not empty. Returns what is left, in the cells it had.
  Rect trim();

 private:
  int columns_;
  std::vector<Run> runs_;
  std::vector<std::size_t> row_starts_;
};

}  // namespace wf
