/*
 * Turns the plan's street lines into lanes of linked points, joins the lanes across T-junctions,
 * and tags the points that the railway touches. The ends of streets that lie on the map become
 * junctions; laying each street cuts it at the junctions it meets and leaves an arm there for
 * every stretch. Only when all streets are laid are the arms complete, so the junction check, the
 * turns and the crossing follow in that order.
 */
#include "bake/town/roads/streets.hpp"

namespace wf::bake::town {
namespace {

constexpr double corner_radius = 56;
constexpr double shortest_stretch = 60;
/// Ways across a junction that come closer than this cannot be driven at once.
constexpr double passing_gap = 22;
/// The points beyond a junction that a standing car needs.
constexpr int car_room = 6;
/// Half the width of the road that must be empty before the train passes.
constexpr double crossing_reach = 30;

/// Where a stretch meets a junction.
struct Arm {
  // `incoming` is the last point of the lane that leads to the junction, and `outgoing` the first
  // point of the lane that leads away.
  int incoming = 0;
  int outgoing = 0;
};

struct Junction {
  Point place;
  std::vector<Arm> arms;
};

/// One way across a junction.
struct Turn {
  Arm from;
  Arm to;
  std::vector<int> points;
};

bool on_map(Point place) {
  return place.x >= map_bounds.left && place.x <= map_bounds.right && place.y <= map_bounds.bottom;
}

// A junction is recorded for each street end on the map, with no arms yet. The street whose side
// it touches need not name it: lay_street finds it by distance.
std::vector<Junction> find_junctions(const std::vector<Statement>& streets) {
  std::vector<Junction> junctions;
  for (const Statement& street : streets) {
    street.expect(0, 2);
    for (const Point end : {street.points.front(), street.points.back()}) {
      if (on_map(end)) junctions.push_back({end, {}});
    }
  }
  return junctions;
}

/// Gives the lane's first and last point.
std::pair<int, int> lay_lane(Roads& roads, const Course& centre) {
  // Shifting right by half a lane puts the two directions on opposite sides of the centre, because
  // the way back is laid along the reversed course.
  const Course lane = centre.moved_right(lane_width / 2).moved(kerbward);
  const int first = roads.add_point(lane.at(0), lane.direction(0));
  const int last = roads.add_point(lane.at(lane.size()), lane.direction(lane.size()));
  for (const int point : roads.join(first, lane, last)) {
    if (!on_map(roads.points[point].place)) roads.points[point].tag = "unplaceable";
  }
  return {first, last};
}

// Without a junction the stretch ends at the edge of the map, so cars vanish at its incoming point
// and appear at its outgoing one.
void end_stretch(Roads& roads, Junction* junction, Arm arm) {
  if (junction) return junction->arms.push_back(arm);
  roads.points[arm.incoming].tag = "destroy_point";
  roads.points[arm.outgoing].tag = "spawn_point";
}

void lay_street(Roads& roads, const Statement& street, std::vector<Junction>& junctions) {
  const Course centre = Course::through(street.points, corner_radius);
  // The stops are sorted by their distance along the street, and a null junction marks a plain
  // end. They point into `junctions`, which must not grow while they are in use.
  std::map<double, Junction*> stops{{0, nullptr}, {centre.size(), nullptr}};
  for (Junction& junction : junctions) {
    if (centre.gap_to(junction.place) > 1) continue;
    const double distance = centre.nearest(junction.place);
    // A junction within 1 of an end takes that end's exact key, so it replaces the null stop. On a
    // street 300 long, one at 299.4 is stored under 300; under its own key it would leave a
    // stretch of 0.6 that fails the length test below.
    stops[distance > centre.size() - 1 ? centre.size() : distance < 1 ? 0 : distance] = &junction;
  }
  for (auto start = stops.begin(), end = std::next(start); end != stops.end(); ++start, ++end) {
    // Junctions at 100 and 250 leave the stretch from 142 to 208, which is 66 long and passes. Two
    // junctions on one street must therefore be at least 42 + 60 + 42 = 144 apart.
    const double from = start->first + (start->second ? junction_reach : 0);
    const double to = end->first - (end->second ? junction_reach : 0);
    if (to - from < shortest_stretch) street.fail("two junctions lie too close together");
    const Course stretch = centre.between(from, to);
    roads.stretches.push_back({stretch, start->second != nullptr, end->second != nullptr});
    const auto [out_first, out_last] = lay_lane(roads, stretch);
    const auto [back_first, back_last] = lay_lane(roads, stretch.reversed());
    // At the start the way back arrives and the way out leaves; at the end it is the other way
    // round.
    end_stretch(roads, start->second, {back_last, out_first});
    end_stretch(roads, end->second, {out_last, back_first});
  }
}

bool conflict(const Roads& roads, const Turn& one, const Turn& other) {
  // Turns from the same lane are taken by cars that already follow one another, so they need no
  // watch. Turns into the same lane merge and always conflict, however far apart their points are.
  if (one.from.incoming == other.from.incoming) return false;
  if (one.to.outgoing == other.to.outgoing) return true;
  return std::ranges::any_of(one.points, [&](int a) {
    return std::ranges::any_of(
        other.points, [&](int b) { return length(roads.points[a].place - roads.points[b].place) < passing_gap; });
  });
}

/// A car that stood still across the oncoming lane could lock the junction, so it waits until its way out is free.
void keep_clear(Roads& roads, const Turn& turn) {
  // The checks hang on the turn's first point, so the car waits before it enters the junction.
  // They cover the outgoing point and the five after it.
  int point = turn.to.outgoing;
  for (int i = 0; i < car_room; ++i, point = roads.points[point].next.front()) {
    roads.points[turn.points.front()].to_check.push_back(point);
  }
}

void lay_junction(Roads& roads, const Junction& junction) {
  std::vector<Turn> turns;
  for (const Arm from : junction.arms) {
    for (const Arm to : junction.arms) {
      // The same arm twice would be a U-turn. Three arms thus give six turns.
      if (from.incoming == to.incoming) continue;
      // These are copies because join() adds points, and a reference into the vector could then
      // dangle.
      const RoadPoint in = roads.points[from.incoming];
      const RoadPoint out = roads.points[to.outgoing];
      // The painter's bend runs between the middles of the lanes, while the cars' bend starts and
      // ends at the points shifted towards the kerb.
      roads.turns.push_back(Course::bend(in.lane_middle(), in.direction, out.lane_middle(), out.direction));
      const Course course = Course::bend(in.place, in.direction, out.place, out.direction);
      const Turn turn{from, to, roads.join(from.incoming, course, to.outgoing)};
      for (const int point : turn.points) roads.points[point].tag = "unplaceable";
      // With y pointing down, a left turn has a negative cross product: from (1, 0) to (0, -1) it
      // is -1, while going straight on gives about 0.
      if (const bool turns_left = cross(in.direction, out.direction) < -0.5; turns_left) keep_clear(roads, turn);
      // Only earlier turns are compared, as exclude() writes the watch on both sides; each pair is
      // met once.
      for (const Turn& other : turns) {
        if (conflict(roads, turn, other)) roads.exclude(turn.points, other.points);
      }
      turns.push_back(turn);
    }
  }
}

void lay_crossing(Roads& roads, const Statement& crossing) {
  crossing.expect(0, 1);
  const auto on_rails = [&](const RoadPoint& point) {
    const Point offset = point.place - crossing.points.front();
    return std::abs(offset.x) < lane_width && std::abs(offset.y) < crossing_reach;
  };
  if (std::ranges::none_of(roads.points, on_rails)) crossing.fail("no street passes here");
  // Points on the rails are told by place alone, so each point's tag is settled without regard to
  // their order. The point just before the rails gets the blocking tag, and either tag replaces
  // one set earlier.
  for (RoadPoint& point : roads.points) {
    if (on_rails(point)) {
      point.tag = "on_railway_check";
    } else if (!point.next.empty() && on_rails(roads.points[point.next.front()])) {
      point.tag = "on_railway_block";
    }
  }
}

}  // namespace

void lay_streets(Roads& roads, const Plan& plan) {
  const std::vector<Statement> streets = plan.all("street");
  std::vector<Junction> junctions = find_junctions(streets);
  for (const Statement& street : streets) lay_street(roads, street, junctions);
  for (const Statement& street : streets) {
    for (const Junction& junction : junctions) {
      const bool ends_here = junction.place == street.points.front() || junction.place == street.points.back();
      // A proper T-junction has one arm from the street that ends there and two from the street it
      // cuts. An end in open ground has only one. The test must wait for all streets, as the cut
      // one may come later in the plan.
      if (ends_here && junction.arms.size() != 3) street.fail("a street must end off the map or on another's side");
    }
  }
  for (const Junction& junction : junctions) lay_junction(roads, junction);
  // The crossing comes last, so that it sees the points and links of the turns too.
  for (const Statement& crossing : plan.all("crossing")) lay_crossing(roads, crossing);
}

}  // namespace wf::bake::town
