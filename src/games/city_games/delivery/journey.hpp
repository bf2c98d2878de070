#pragma once

#include <deque>

#include "games/city_games/delivery/stop.hpp"
#include "games/city_games/delivery/truck.hpp"

namespace wf::city_games {

/// One of the three stretches of street that pass behind the truck.
class obj_race_bg final : public obj_empty {
 public:
  using obj_empty::obj_empty;

  /// A picture that failed to load still takes its share of the road, or the stops would halt out of reach.
  double half_width() const { return std::max<double>(sprite().width(), max_width) / 2; }
  double right_edge() const { return pos.x + half_width(); }

  bool useless_bg = false;  ///< it has passed, and ends no further scroll
};

/// The delivery: a truck takes food to the shop, and stops on its way for spilt fruit and for a puddle.
class obj_race_controller final : public GameObject {
 public:
  /// Drives on, if there is anywhere left to go.
  void next_stop();
  void finish();

  Ref<obj_race_transport> truck;
  bool scrolling = false;

  /// How far the street moves in a frame of scrolling.
  static constexpr Vec2 street_step{-15, 0};

 private:
  enum class StopKind { pick_up, choose, shop };

  void on_create() override;
  void on_step() override;
  void lay_street();
  void set_up_stop(double offset_x);
  void arrive();

  std::deque<StopKind> obstacle_queue{StopKind::pick_up, StopKind::choose, StopKind::shop};
  Ref<Stop> curr_obstacle;
};

}  // namespace wf::city_games
