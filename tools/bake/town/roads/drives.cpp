#include "bake/town/roads/drives.hpp"

#include <fmt/format.h>

namespace wf::bake::town {
namespace {

constexpr double corner_radius = 28;
/// A drive leaves its lane, and falls in with it, over this distance.
constexpr double slip_length = 24;
/// The points before a merge, on either way, in which only one car may be.
constexpr std::ptrdiff_t merge_points = 4;
/// How many points before those the street gives way to a car that is leaving a service or a parking place.
constexpr std::ptrdiff_t give_way_points = 3;
/// The points before the head of a queue that a second car needs to stand clear of the street.
constexpr std::ptrdiff_t queue_points = 13;
/// The points that a waiting car, and a parked one, keep reserved ahead of themselves.
constexpr std::ptrdiff_t waiting_reach = 8;
constexpr std::ptrdiff_t parked_reach = 4;

class DriveLayer {
 public:
  explicit DriveLayer(Roads& roads) : roads_(roads), street_points_(roads.points.size()) {}

  void lay_yard(const Statement& yard) {
    yard.expect(0, 2);
    const int spawn = roads_.add_point(yard.points[0], unit(yard.points[1] - yard.points[0]));
    roads_.points[spawn].tag = "spawn_point";
    lay(yard, spawn);
  }

  void lay_service(const Statement& service) {
    service.expect(1, 2);
    const std::vector<int> drive = lay_loop(service);
    const auto wait = nearest(drive, service.place("wait"));
    const auto action = nearest(drive, service.place("action"));
    if (wait - drive.begin() < queue_points) service.fail("the queue would reach back into the street");
    if (drive.end() - wait <= waiting_reach + merge_points) service.fail("a waiting car would block the way out");
    if (action <= wait) service.fail("the action point must lie beyond the wait point");
    const std::string& kind = service.words.front();
    // The entrance opens again only as a car reaches the head of the queue, so no more than two are ever inside.
    add_tag(drive.front(), kind + "_enter");
    add_tag(*(wait - 1), kind + "_unlock");
    add_tag(*wait, kind + "_wait");
    add_tag(*action, kind + "_action");
  }

  void lay_parking(const Statement& parking, int number) {
    parking.expect(0, 3);
    const std::vector<int> drive = lay_loop(parking);
    const auto bay = nearest(drive, parking.place("bay"));
    if (bay - drive.begin() <= parked_reach || drive.end() - bay <= parked_reach + merge_points) {
      parking.fail("a parked car would block the street");
    }
    add_tag(drive.front(), fmt::format("parking_enter{}", number));
    roads_.points[*bay].tag = fmt::format("parking_lock{}_freeze", number);
    roads_.bays.push_back(roads_.points[*bay].place);
    add_tag(drive.back(), fmt::format("parking_exit{}", number));
  }

  void set_mark(const Statement& mark) {
    mark.expect(1, 1);
    add_tag(roads_.nearest_point(mark.points.front(), roads_.points.size()), mark.words.front());
  }

 private:
  void add_tag(int point, const std::string& word) {
    std::string& tag = roads_.points[point].tag;
    tag = tag.empty() ? word : word + "_" + tag;
  }

  std::vector<int>::const_iterator nearest(const std::vector<int>& drive, Point place) const {
    return std::ranges::min_element(drive, {}, [&](int point) { return length(roads_.points[point].place - place); });
  }

  /// The street point `along` pixels down the lane from `place`.
  int street_point(const Statement& drive, Point place, double along) const {
    const RoadPoint& touched = roads_.points[roads_.nearest_point(place, street_points_)];
    if (length(touched.lane_middle() - place) > lane_width / 3)
      drive.fail("a drive must meet a street in the middle of a lane");
    const int found = roads_.nearest_point(place + touched.direction * along, street_points_);
    if (!roads_.points[found].tag.empty()) drive.fail("a drive must meet a street away from junctions and crossings");
    return found;
  }

  /// Lays a drive that leaves a street and comes back to one.
  std::vector<int> lay_loop(const Statement& drive) {
    const int fork = street_point(drive, drive.points.front(), -slip_length);
    std::vector<int> points = lay(drive, fork);
    give_way_to(points);
    return points;
  }

  /// Makes the street stop for a car that waits to come out of the drive, which a steady stream would never let in.
  /// It stops well before the merge: a car halted within it would bar the very one that it waits for.
  void give_way_to(const std::vector<int>& drive) {
    int point = roads_.points[drive.back()].next.front();
    for (int back = 0; back < merge_points + give_way_points; ++back) {
      if (back >= merge_points && roads_.points[point].previous.size() != 1) return;
      point = roads_.points[point].previous.front();
    }
    roads_.points[point].to_check.push_back(*(drive.end() - merge_points - 1));
  }

  /// The plan's line, with the slips that join it to the streets; these end at `end_of` their street points.
  Course course_of(const Statement& drive, int from, int merge, const std::function<Point(RoadPoint)>& end_of) const {
    std::vector<Point> corners = drive.points;
    const auto slip_to = [&](int street_point, Point& corner) {
      const RoadPoint& end = roads_.points[street_point];
      corner = corner + end_of(end) - end.lane_middle();
      return end_of(end);
    };
    corners.push_back(slip_to(merge, corners.back()));
    if (std::size_t(from) < street_points_) corners.insert(corners.begin(), slip_to(from, corners.front()));
    return Course::through(corners, corner_radius);
  }

  std::vector<int> lay(const Statement& drive, int from) {
    const int merge = street_point(drive, drive.points.back(), slip_length);
    std::vector<int> lane{roads_.points[merge].previous.front()};
    while (std::ssize(lane) < merge_points) {
      if (roads_.points[lane.front()].previous.size() != 1) drive.fail("the drive ends too soon after another merge");
      lane.insert(lane.begin(), roads_.points[lane.front()].previous.front());
    }
    roads_.drives.push_back(course_of(drive, from, merge, &RoadPoint::lane_middle));
    std::vector<int> points = roads_.join(from, course_of(drive, from, merge, &RoadPoint::place), merge);
    if (std::ssize(points) < 2 * merge_points) drive.fail("the drive is too short");
    for (const int point : points) roads_.points[point].tag = "unplaceable";
    roads_.exclude({points.end() - merge_points, points.end()}, lane);
    return points;
  }

  Roads& roads_;
  std::size_t street_points_;
};

}  // namespace

void lay_drives(Roads& roads, const Plan& plan) {
  DriveLayer layer(roads);
  for (const Statement& service : plan.all("service")) layer.lay_service(service);
  int places = 0;
  for (const Statement& parking : plan.all("parking")) layer.lay_parking(parking, ++places);
  for (const Statement& yard : plan.all("yard")) layer.lay_yard(yard);
  for (const Statement& mark : plan.all("mark")) layer.set_mark(mark);
}

}  // namespace wf::bake::town
