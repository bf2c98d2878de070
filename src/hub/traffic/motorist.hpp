#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/math/random.hpp"
#include "hub/traffic/roads.hpp"
#include "hub/traffic/role.hpp"

namespace wf::hub {

/// How a motorist drives. The defaults are those of the town's cars.
struct Habits {
  double move_speed = 2;  ///< px a frame across the screen; half of that up or down it
  std::size_t route_length = 20;
  bool replans_when_stuck = true;
  bool avoids_frozen = true;
  /// False for a car that only tries the lanes out: it drives through every service but the first, where it stays.
  bool is_customer = true;
};

/// Where a car was and what it was doing, kept while the child is in a game.
struct Trip {
  PointId pnt = 0;
  Role role;
  std::vector<PointId> move_list;
  std::vector<PointId> marked_points;
};

/// Drives one car: picks a random route, reserves the road just ahead, keeps its distance, parks and queues.
/// It knows nothing of pictures or touches.
class Motorist {
 public:
  /// What a point that was just reached asks of the car's owner.
  enum class Arrival { nothing, left_town, entered_service };
  static constexpr int for_ever = std::numeric_limits<int>::max();

  Motorist(Roads& roads, Random& random, Habits habits = {}) : roads_(roads), random_(random), habits_(habits) {}
  Motorist(const Motorist&) = delete;
  Motorist& operator=(const Motorist&) = delete;
  ~Motorist() { leave_road(); }

  Role role;
  int freeze = 0;  ///< frames left to stand

  /// In map coordinates.
  const Pose& pose() const { return pose_; }
  double depth() const { return roads_[next_pnt_].depth(); }
  PointId prev_pnt() const { return prev_pnt_; }
  PointId next_pnt() const { return next_pnt_; }
  bool standing() const { return stopped_counter_ > 0; }
  Trip trip() const;

  /// Stands the car on a point with a fresh route. It has not arrived there yet, nor reserved it.
  void place(PointId point);
  /// The same for a car that the child has set down, which takes the parking place that it lands in.
  void set_down(PointId point);
  void place_on_spawn_point() { place(random_.pick(roads_.spawn_points)); }
  void resume(const Trip& trip);
  /// Frees every point that the car holds.
  void leave_road() { forget_route_from(0); }
  /// The same, and opens whatever it had closed behind itself.
  void lift();

  /// Does what the current point asks for, and sets out for the next.
  Arrival arrive();
  /// One frame of driving.
  Arrival drive();

 private:
  std::size_t position_of(PointId point) const;
  double link_length(std::size_t from) const;
  bool open(PointId point) const;
  bool taken_by_other(PointId point) const;
  bool barred(PointId point) const;

  void stand_on(PointId point);
  void forget_route_from(std::size_t position);
  void extend_route();
  bool reserve_ahead(std::size_t here);
  void release_far_ahead(std::size_t here);
  void release_behind(std::size_t here);
  void move();

  void use_parking(const Tag& tag);
  /// True when the car goes no further for now.
  bool use_service(const Tag& tag, Service service);
  void set_out();

  Roads& roads_;
  Random& random_;
  Habits habits_;

  std::vector<PointId> move_list_;  // the points still held behind the car, its current point, and those ahead
  PointId prev_pnt_ = 0;
  PointId next_pnt_ = 0;
  double move_cntr_ = 0;  // the share of the way from the one to the other
  double move_cntr_inc_ = 0;
  double speed_modifier_ = 0;
  int stopped_counter_ = 0;
  Pose pose_;
};

}  // namespace wf::hub
