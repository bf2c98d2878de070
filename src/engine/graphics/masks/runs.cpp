/*
 * Cuts a grid down, in place, to the smallest one that holds its solid cells.
 */
#include "engine/graphics/masks/runs.hpp"

namespace wf {

Rect Runs::trim() {
  while (row(rows() - 1).empty()) row_starts_.pop_back();
  int top = 0;
  while (row(top).empty()) ++top;
  // The dropped rows hold no runs, so the first start kept is still 0 and none needs renumbering.
  row_starts_.erase(row_starts_.begin(), row_starts_.begin() + top);

  const int left = std::ranges::min(runs_, {}, &Run::first).first;
  columns_ = std::ranges::max(runs_, {}, &Run::end).end - left;
  for (Run& run : runs_) run = {run.first - left, run.end - left};
  return Rect::at({1.0 * left, 1.0 * top}, {1.0 * columns_, 1.0 * rows()});
}

}  // namespace wf
