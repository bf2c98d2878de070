#pragma once

#include <optional>
#include <string>

#include "engine/math/real.hpp"

namespace wf::hub {

/// A journey to and fro between two ends, each way in 500 frames.
struct Shuttle {
  static constexpr double move_inc = 0.002;

  double move_pos = 0;  ///< from 0 to 1
  int move_dir = -1;
  bool is_moving = false;

  /// Moves on by one frame. True when that has brought it to an end, where it stops.
  bool advance() {
    if (!is_moving) return false;
    const double end = move_dir > 0 ? 1 : 0;
    move_pos = approach(move_pos, end, move_inc);
    is_moving = move_pos != end;
    return !is_moving;
  }

  void turn_and_go() {
    move_dir = -move_dir;
    is_moving = true;
  }
};

struct RailwayState {
  static constexpr double upright = 90;

  bool open_wanted = true;
  bool arm_raised = true;  ///< false from the moment it starts down until it is upright again
  double barrier_angle = upright;
  int alarm_time = 0;  ///< frames until the crossing changes; 0 when it waits for something else
  Shuttle train;       ///< 0 is the map's left edge, 1 the station
};

struct BoatState {
  Shuttle voyage{.move_pos = 1, .move_dir = 1};  ///< 0 is the dock, 1 the open sea
  std::string boat;
  int alarm_time = 0;  ///< frames until it sets sail
};

/// Where the train and the boat were when the child last left the town.
struct Timetable {
  std::optional<RailwayState> rail_barrier_data;
  std::optional<BoatState> menu_boat_data;
};

}  // namespace wf::hub
