#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "hub/map/road_point.hpp"

namespace wf::hub {

class Motorist;

/// The town's lanes: the road points, which of them are open, and which car holds each.
class Roads {
 public:
  Roads() = default;
  explicit Roads(std::vector<RoadPoint> points);

  const std::vector<RoadPoint>& points() const { return menu_arr_points_; }
  const RoadPoint& operator[](PointId id) const { return menu_arr_points_[static_cast<std::size_t>(id)]; }

  // The points of each kind, in rising order.
  std::vector<PointId> spawn_points;
  std::vector<PointId> railway_points;
  std::vector<PointId> parking_enters;
  PerService<std::vector<PointId>> enters;
  std::vector<PointId> menu_tutor_points;
  std::optional<PointId> menu_tutor_gas_point;
  std::optional<PointId> menu_tutor_car_drag_point;

  /// The car that stands on the point or has reserved it; null when it is free.
  const Motorist* holder(PointId id) const { return points_fullness_[static_cast<std::size_t>(id)]; }
  /// Takes the point if it is free.
  void hold(PointId id, const Motorist& car);
  /// Frees the point if it is this car's.
  void release(PointId id, const Motorist& car);

  void set_entrances_open(Service service, bool open);
  void set_entrances_frozen(Service service, bool frozen);
  /// The entrance at which a dropped car joins the queue; none while another car is on its way in.
  std::optional<PointId> open_entrance(Service service) const;

  void set_parking_taken(std::string_view place, bool taken);
  bool parking_taken(std::string_view place) const;

  /// Stops cars in front of the level crossing, or lets them go.
  void set_railway_locked(bool locked);
  bool railway_clear() const;

  /// Where a car let go at `place` may be set down.
  std::optional<PointId> drop_point(Vec2 place, bool crossing_open) const;
  /// The nearest free and open point that `suits`, from the first of `rings` rings of cells around `place` to have one.
  std::optional<PointId> nearest_free(Vec2 place, int rings, const std::function<bool(const RoadPoint&)>& suits) const;

 private:
  RoadPoint& change(PointId id) { return menu_arr_points_[static_cast<std::size_t>(id)]; }
  void index_by_tag(PointId id);
  std::optional<PointId> parking_entrance(std::string_view place) const;

  std::vector<RoadPoint> menu_arr_points_;
  std::vector<const Motorist*> points_fullness_;
  std::vector<std::vector<PointId>> points_grid_;
};

}  // namespace wf::hub
