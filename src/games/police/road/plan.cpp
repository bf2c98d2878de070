/*
 * Restarts the road plan and samples the hill heights in column order, where each batch starts at
 * the column whose height the last batch ended on.
 */
#include "games/police/road/plan.hpp"

namespace wf::police {

void RoadPlan::begin(std::uint64_t seed) {
  seed_ = seed;
  shape_ = {};
  next_column_ = 0;
  right_height_ = height_at(0);
  start_x_ = 0;
  next_place_ = 0;
  budget_ = 0;
  queue.clear();
  tunnel_left = 0;
}

std::array<double, segment_columns> RoadPlan::next_heights() {
  std::array<double, segment_columns> line{};
  for (double& height : line) height = right_height_ = height_at(next_column_++);
  right_height_ = height_at(next_column_);
  return line;
}

}  // namespace wf::police
