#include "games/police/car/camera.hpp"

#include "games/police/road/segment.hpp"

namespace wf::police {
namespace {

constexpr double camera_ahead = 60;
constexpr double camera_above = 100;

/// Below the road's height line: its tarmac, then its verge and the feet of whoever stands on it.
constexpr double tarmac_kept = 40;
constexpr double verge_kept = 110;
/// Between the car's top and the view's top edge, while there is room for it; and at the least, for the car's turns
/// and its bounces on its springs.
constexpr double car_margin = 40;
constexpr double car_least_margin = 8;

/// A line more than this far above a point is a road that the point has gone under, as a tunnel's floor lies under
/// the road.
constexpr double line_reach = 100;
/// Over a gap with no road under it, the road on either side counts as far as a bridge reaches.
constexpr double gap_reach = 600;

}  // namespace

Vec2 follow_target(Vec2 car, Vec2 view_size) {
  return {car.x - view_size.x / 4 + camera_ahead, car.y - view_size.y / 2 - camera_above};
}

double top_in_sight(double top, double view_height, const Sight& sight) {
  if (sight.road_line) top = std::max(top, *sight.road_line + verge_kept - view_height);
  top = std::min(top, sight.car.top - car_margin);
  return top_holding(top, view_height, sight);
}

double top_holding(double top, double view_height, const Sight& sight) {
  if (sight.road_line) top = std::max(top, *sight.road_line + tarmac_kept - view_height);
  top = std::min(top, sight.car.top - car_least_margin);
  return std::max(top, sight.car.bottom + car_least_margin - view_height);
}

std::optional<double> road_line_under(World& world, Vec2 point) {
  std::optional<double> line;
  Ref<Segment> beside;
  double beside_gap = gap_reach;
  for (Segment& segment : world.all<Segment>()) {
    const double across = std::clamp(point.x, segment.pos.x, segment.right_x());
    const double height = road_height(segment, across);
    if (height < point.y - line_reach) continue;
    if (across == point.x) {
      if (!line || height < *line) line = height;
    } else if (std::abs(across - point.x) < beside_gap) {
      beside = &segment;
      beside_gap = std::abs(across - point.x);
    }
  }
  if (line || !beside) return line;
  return road_height(*beside, std::clamp(point.x, beside->pos.x, beside->right_x()));
}

}  // namespace wf::police
