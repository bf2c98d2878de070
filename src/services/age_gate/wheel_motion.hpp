#pragma once

#include "engine/math/real.hpp"

namespace wf {

/// How a list of rows scrolls under a finger, coasts after a fling, and always comes to rest exactly on a row.
class WheelMotion {
 public:
  static constexpr double space = 80;  ///< from row to row

  WheelMotion(int last_row, int row) : max_offset_(last_row * space), offset_(row * space) {}

  /// The finger has moved up by that much in this frame.
  void pull(double distance);
  /// One frame.
  void roll();
  /// The finger has let go after dragging.
  void fling();
  /// The finger has tapped that far below the middle.
  void tap(double below_middle);

  /// Row k stands in the middle when this is k times `space`.
  double offset() const { return offset_; }
  int row() const { return round_to_int(offset_ / space); }
  bool moving() const { return speed_ != 0; }

 private:
  void aim_at_a_row(double travel, double frames);

  double max_offset_;
  double offset_;
  double speed_ = 0;
};

}  // namespace wf
