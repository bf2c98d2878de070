/*
 * Keeps the state of the road points that cars share: who holds each, and whether it is open,
 * frozen or locked. The constructor sorts the points into a grid by position and into lists by
 * tag; the setters walk those lists to change flags, while the search for a drop point goes
 * through the grid. Positions and tags stay as they were built, which keeps grid and lists valid.
 * Holders are plain pointers that own nothing, so a car must release its points before it goes, as
 * Motorist does in its destructor.
 */
#include "hub/traffic/roads.hpp"

#include <utility>

namespace wf::hub {
namespace {

constexpr double cell_size = 50;
constexpr int grid_columns = 146;
constexpr int grid_rows = 17;
constexpr int drop_rings = 10;

struct Cell {
  int column;
  int row;

  // A place off the map falls into the nearest border cell, so the index stays within the grid.
  // {120, 60} gives column 2, row 1 and index 2 * 17 + 1 = 35.
  static Cell at(Vec2 place) {
    return {static_cast<int>(std::clamp(place.x / cell_size, 0.0, grid_columns - 1.0)),
            static_cast<int>(std::clamp(place.y / cell_size, 0.0, grid_rows - 1.0))};
  }
  std::size_t index() const { return static_cast<std::size_t>(column * grid_rows + row); }
};

/// The cells of the grid that lie exactly `ring` steps from `centre`, column by column.
std::vector<Cell> ring_around(Cell centre, int ring) {
  std::vector<Cell> cells;
  const int last_column = std::min(centre.column + ring, grid_columns - 1);
  const int last_row = std::min(centre.row + ring, grid_rows - 1);
  for (int column = std::max(centre.column - ring, 0); column <= last_column; ++column) {
    for (int row = std::max(centre.row - ring, 0); row <= last_row; ++row) {
      const int steps = std::max(std::abs(column - centre.column), std::abs(row - centre.row));
      if (steps == ring) cells.push_back({column, row});
    }
  }
  return cells;
}

}  // namespace

Roads::Roads(std::vector<RoadPoint> points)
    : menu_arr_points_(std::move(points)),
      points_fullness_(menu_arr_points_.size()),
      points_grid_(grid_columns * grid_rows) {
  for (PointId id = 0; id < std::ssize(menu_arr_points_); ++id) {
    points_grid_[Cell::at((*this)[id].pose.pos).index()].push_back(id);
    index_by_tag(id);
  }
}

void Roads::index_by_tag(PointId id) {
  const Tag& tag = (*this)[id].tag;
  // The first kind that fits ends the search, so a point is in one list at most and the order of
  // these tests matters.
  if (tag.is("spawn_point")) return spawn_points.push_back(id);
  if (tag.has("on_railway")) return railway_points.push_back(id);
  if (tag.has("parking_enter")) return parking_enters.push_back(id);
  for (const Service service : {Service::gas, Service::wash, Service::repair, Service::service}) {
    if (tag.has(service, "_enter")) return enters[service].push_back(id);
  }
  if (tag.has("menu_tutor")) {
    menu_tutor_points.push_back(id);
  } else if (tag.has("tutor_gas")) {
    menu_tutor_gas_point = id;
  } else if (tag.has("menu_car_drag_tutor")) {
    menu_tutor_car_drag_point = id;
  }
}

void Roads::hold(PointId id, const Motorist& car) {
  // Does nothing when another car has the point and does not tell the caller, who has to look at
  // holder().
  if (!holder(id)) points_fullness_[static_cast<std::size_t>(id)] = &car;
}

void Roads::release(PointId id, const Motorist& car) {
  if (holder(id) == &car) points_fullness_[static_cast<std::size_t>(id)] = nullptr;
}

void Roads::set_entrances_open(Service service, bool open) {
  for (const PointId id : enters[service]) change(id).avail = open;
}

void Roads::set_entrances_frozen(Service service, bool frozen) {
  for (const PointId id : enters[service]) change(id).frozen = frozen;
}

std::optional<PointId> Roads::open_entrance(Service service) const {
  for (const PointId id : enters[service]) {
    if ((*this)[id].avail) return id;
  }
  return {};
}

std::optional<PointId> Roads::parking_entrance(std::string_view place) const {
  for (const PointId id : parking_enters) {
    if ((*this)[id].tag.place() == place) return id;
  }
  return {};
}

void Roads::set_parking_taken(std::string_view place, bool taken) {
  // A taken parking place is kept as a closed entrance, so new routes avoid it; an unknown place
  // is ignored.
  if (const auto entrance = parking_entrance(place)) change(*entrance).avail = !taken;
}

bool Roads::parking_taken(std::string_view place) const {
  const auto entrance = parking_entrance(place);
  return entrance && !(*this)[*entrance].avail;
}

void Roads::set_railway_locked(bool locked) {
  for (const PointId id : railway_points) {
    // Locked rather than closed: routes still lead over the rails, and cars brake in front of the
    // point.
    if ((*this)[id].tag.is("on_railway_block")) change(id).locked = locked;
  }
}

bool Roads::railway_clear() const {
  return std::ranges::none_of(railway_points,
                              [this](PointId id) { return holder(id) && (*this)[id].tag.is("on_railway_check"); });
}

std::optional<PointId> Roads::drop_point(Vec2 place, bool crossing_open) const {
  return nearest_free(place, drop_rings, [&](const RoadPoint& point) {
    if (point.tag.has("unplaceable")) return false;
    if (point.tag.has("on_railway") && !crossing_open) return false;
    return !(point.tag.has("parking") && parking_taken(point.tag.place()));
  });
}

std::optional<PointId> Roads::nearest_free(Vec2 place, int rings,
                                           const std::function<bool(const RoadPoint&)>& suits) const {
  // A default Roads has no grid either, and the cell index would run past its end.
  if (menu_arr_points_.empty()) return {};
  const auto how_far = [&](PointId id) { return distance(place, (*this)[id].pose.pos); };
  std::optional<PointId> nearest;
  // The search ends with the first ring that has a match, which need not be the nearest of all:
  // for a place at x 99, a point at 51 in the same cell wins over one at 101 in the next.
  for (int ring = 0; ring < rings && !nearest; ++ring) {
    for (const Cell cell : ring_around(Cell::at(place), ring)) {
      for (const PointId id : points_grid_[cell.index()]) {
        const RoadPoint& point = (*this)[id];
        if (holder(id) || !point.avail || point.locked || !suits(point)) continue;
        if (!nearest || how_far(id) < how_far(*nearest)) nearest = id;
      }
    }
  }
  return nearest;
}

}  // namespace wf::hub
