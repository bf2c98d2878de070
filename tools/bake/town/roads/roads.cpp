/*
 * Builds the graph of points that cars follow and turns it into JSON text. Streets are laid before
 * drives, both into the same Roads object. Points refer to each other by their index in `points`;
 * nothing here removes or reorders them, so an index stays good while the vector grows, but a
 * reference may not.
 */
#include "bake/town/roads/roads.hpp"

#include <nlohmann/json.hpp>

#include "bake/town/roads/drives.hpp"
#include "bake/town/roads/streets.hpp"

namespace wf::bake::town {
namespace {

constexpr double link_length = 12.3;
constexpr int no_tag = -4;

double hundredths(double value) { return std::round(value * 100) / 100; }

// The y axis points down, so it is negated to count degrees anticlockwise from the right: (0, -1)
// gives 90, and (0, 1) gives -90, which becomes 270. The remainder also turns 360 into 0.
int heading_of(Point direction) {
  return (int(std::lround(std::atan2(-direction.y, direction.x) / radians(1))) + 360) % 360;
}

}  // namespace

int Roads::add_point(Point place, Point direction) {
  RoadPoint& point = points.emplace_back();
  point.place = {hundredths(place.x), hundredths(place.y)};
  point.direction = direction;
  return int(points.size()) - 1;
}

std::vector<int> Roads::join(int from, const Course& course, int to) {
  // A course 50 long gives round(4.07) = 4 links of 12.5, hence three new points at 12.5, 25 and
  // 37.5. Under one and a half link lengths there is no new point, and `from` is linked straight
  // to `to`.
  const int links = int(std::lround(course.size() / link_length));
  std::vector<int> between;
  for (int i = 1; i < links; ++i) {
    const double distance = course.size() * i / links;
    between.push_back(add_point(course.at(distance), course.direction(distance)));
  }
  // `from` moves on after each link, so the calls form one chain, recorded in both directions.
  const auto link_to = [&](int point) {
    points[from].next.push_back(point);
    points[point].previous.push_back(from);
    from = point;
  };
  std::ranges::for_each(between, link_to);
  link_to(to);
  return between;
}

int Roads::nearest_point(Point place, std::size_t among) const {
  const auto gap = [&](const RoadPoint& point) { return length(point.place - place); };
  return int(std::ranges::min_element(points.begin(), points.begin() + among, {}, gap) - points.begin());
}

void Roads::exclude(const std::vector<int>& one, const std::vector<int>& other) {
  // Both runs must hold at least one point, since the watch is hung on the first of each.
  std::ranges::copy(other, std::back_inserter(points[one.front()].to_check));
  std::ranges::copy(one, std::back_inserter(points[other.front()].to_check));
}

Roads build_roads(const Plan& plan) {
  Roads roads;
  lay_streets(roads, plan);
  lay_drives(roads, plan);
  return roads;
}

std::string road_points_json(const Roads& roads) {
  using nlohmann::json;
  json records = json::array();
  for (const RoadPoint& point : roads.points) {
    const auto distances = [&](const std::vector<int>& others) {
      json list = json::array();
      for (const int other : others) list.push_back(hundredths(length(roads.points[other].place - point.place)));
      return list;
    };
    records.push_back({{"_x", point.place.x},
                       {"_y", point.place.y},
                       {"_depth_inc", 0},
                       {"_targ_angle", heading_of(point.direction)},
                       {"_img_angle", 0},
                       {"_next_points", point.next},
                       {"_next_points_dist", distances(point.next)},
                       {"_prev_points", point.previous},
                       {"_prev_points_dist", distances(point.previous)},
                       {"_points_to_check", point.to_check},
                       {"_avail", true},
                       {"_locked", false},
                       {"_spec_id", point.tag.empty() ? json(no_tag) : json(point.tag)},
                       {"_frozen", false}});
  }
  return records.dump();
}

}  // namespace wf::bake::town
