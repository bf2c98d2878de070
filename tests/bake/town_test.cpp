/*
 * Holds the shipped road graph to the rules that cars on it need, and the plan parser to naming
 * the faulty line. TownRoads loads the baked points afresh for each test and treats a point as its
 * index in that array; its helpers read links and tags, and the tests walk the graph with them.
 * alpha_at looks into baked pictures to tell what covers a place on the map.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "bake/image/canvas.hpp"
#include "bake/pipeline/files.hpp"
#include "bake/town/roads/roads.hpp"

namespace wf::bake::town {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

json baked(const Path& asset) { return json::parse(read_file(Path(WHEELFORD_ASSETS) / asset).value()); }

/// The alpha at a place on the map of a baked picture whose origin stands at `origin`.
int alpha_at(const Path& picture, Point origin, Point place) {
  const Image image = load_png(Path(WHEELFORD_ASSETS) / picture);
  const json own_origin = baked(Path(picture).replace_extension(".meta"))["origin"];
  // With the picture standing at (90, 40) and its own origin at (24, 30), the place (100, 50)
  // falls on pixel (34, 40). Beyond the picture's edges the alpha is 0, as if it were clear.
  const Point pixel = place - origin + Point{own_origin[0], own_origin[1]};
  const bool inside = pixel.x >= 0 && pixel.y >= 0 && pixel.x < image.width && pixel.y < image.height;
  return inside ? image.alpha(int(pixel.x), int(pixel.y)) : 0;
}

/// The road graph that the game ships, checked for what its traffic and tutorials rely on.
class TownRoads : public testing::Test {
 protected:
  Point place(int point) const { return {points[point]["_x"], points[point]["_y"]}; }
  std::vector<int> next(int point) const { return points[point]["_next_points"]; }
  std::vector<int> previous(int point) const { return points[point]["_prev_points"]; }
  std::vector<int> checks(int point) const { return points[point]["_points_to_check"]; }
  // Looks for a part of the tag, so "_enter" finds every kind of entrance and one tag can carry
  // several words. A point whose tag is no string has none.
  bool has(int point, const std::string& word) const {
    const json& tag = points[point]["_spec_id"];
    return tag.is_string() && tag.get<std::string>().find(word) != std::string::npos;
  }
  std::vector<int> tagged(const std::string& word) const {
    std::vector<int> found;
    for (int point = 0; point < count; ++point) {
      if (has(point, word)) found.push_back(point);
    }
    return found;
  }
  /// The points from `point` up to the first fork or dead end.
  std::vector<int> run_from(int point) const {
    // The walk goes on while there is exactly one way ahead, so it must start on a way that forks
    // or ends, not on a closed ring.
    std::vector<int> run{point};
    while (next(run.back()).size() == 1) run.push_back(next(run.back()).front());
    return run;
  }
  std::ptrdiff_t steps_to(const std::vector<int>& run, const std::string& word) const {
    // A missing word gives the length of the run, which is why the tests compare with std::ssize.
    return std::ranges::find_if(run, [&](int point) { return has(point, word); }) - run.begin();
  }

  const json points = baked("new_menu/arr_points.json");
  const int count = int(points.size());
};

TEST_F(TownRoads, LinksAreShortSmoothAndMirrored) {
  for (int point = 0; point < count; ++point) {
    SCOPED_TRACE(points[point].dump());
    EXPECT_EQ(next(point).empty(), has(point, "destroy_point"));
    for (std::size_t i = 0; i < next(point).size(); ++i) {
      const int to = next(point)[i];
      const double link = length(place(to) - place(point));
      EXPECT_TRUE(link >= 10 && link <= 15) << link;
      EXPECT_NEAR(points[point]["_next_points_dist"][i], link, 0.02);
      EXPECT_THAT(previous(to), Contains(point));
      // Angles run anticlockwise while y grows downward: 90 degrees gives (0, -1), up the screen.
      // A product above 0.6 lets the link stray about 53 degrees from the heading.
      const double heading = radians(points[point]["_targ_angle"]);
      EXPECT_GT(dot({std::cos(heading), -std::sin(heading)}, unit(place(to) - place(point))), 0.6);
    }
  }
}

TEST_F(TownRoads, CarsAppearAllAlongTheMapAndCanReachEveryPoint) {
  std::vector<int> open = tagged("spawn_point");
  std::set<int> screens;
  for (const int spawn : open) screens.insert(int(place(spawn).x / 1024));
  for (int screen = 0; screen < 7; ++screen) EXPECT_THAT(screens, Contains(screen));

  std::set<int> reached;
  while (!open.empty()) {
    const int point = open.back();
    open.pop_back();
    // insert tells whether the point is new, so rings are walked once and the search ends.
    if (reached.insert(point).second) std::ranges::copy(next(point), std::back_inserter(open));
  }
  EXPECT_EQ(int(reached.size()), count);
}

TEST_F(TownRoads, CarsAppearOutOfSight) {
  const json elements = baked("new_menu/arr_elements.json");
  for (const int spawn : tagged("spawn_point")) {
    // The corners span a box 48 wide that reaches 44 above the spawn and 6 below; a different
    // element may hide each one.
    for (const Point corner : {Point{-24, 6}, {24, 6}, {-24, -44}, {24, -44}}) {
      const Point seen = place(spawn) + corner;
      const auto hides = [&](const json& element) {
        const Path file = "new_menu/elements" / Path(element["_type"].get<std::string>());
        const Point origin{element["_x"], element["_y"]};
        // The distance test comes before alpha_at and so spares loading far pictures. A spawn at y
        // = 300 is hidden only by an element with a depth below -3000.
        return file.extension() == ".png" && length(origin - seen) < 200 && element["_depth"] < -10 * place(spawn).y &&
               alpha_at(file, origin, seen) > 250;
      };
      const bool off_map = seen.x < map_bounds.left || seen.x > map_bounds.right || seen.y > map_bounds.bottom;
      EXPECT_TRUE(off_map || std::any_of(elements.begin(), elements.end(), hides)) << points[spawn];
    }
  }
}

TEST_F(TownRoads, WaysThatMergeWatchEachOther) {
  const auto watches = [&](int way, int other) {
    // Walks back from the merge along the first way in, ten points at most. The break must come
    // before the step, as front() of an empty list is undefined.
    for (int back = 0; back < 10; ++back, way = previous(way).front()) {
      if (std::ranges::count(checks(way), other) > 0) return true;
      if (previous(way).empty()) break;
    }
    return false;
  };
  for (int point = 0; point < count; ++point) {
    for (const int way : previous(point)) {
      // Each pair comes up in both orders, so the watching must be mutual.
      for (const int other : previous(point)) {
        EXPECT_TRUE(way == other || watches(way, other)) << points[point];
      }
    }
  }
}

TEST_F(TownRoads, EveryEntranceThatClosesHasABypass) {
  for (const int entrance : tagged("_enter")) {
    for (const int fork : previous(entrance)) {
      EXPECT_TRUE(std::ranges::any_of(next(fork), [&](int way) { return !has(way, "_enter"); })) << points[fork];
    }
  }
}

TEST_F(TownRoads, ServicesRunInOrderAndTakeNoDroppedCars) {
  for (const std::string kind : {"service", "gas", "repair", "wash"}) {
    SCOPED_TRACE(kind);
    const std::vector<int> run = run_from(tagged(kind + "_enter").at(0));
    const auto action = steps_to(run, kind + "_action");
    EXPECT_LT(steps_to(run, kind + "_unlock"), steps_to(run, kind + "_wait"));
    EXPECT_LT(steps_to(run, kind + "_wait"), action);
    // With the action found, the two comparisons above also prove that unlock and wait exist. This
    // bounds the loop below as well.
    ASSERT_LT(action, std::ssize(run));
    for (int i = 0; i <= action; ++i) EXPECT_TRUE(has(run[i], "unplaceable"));
  }
}

TEST_F(TownRoads, TutorialCarsCannotStray) {
  for (const auto& [start, goal] : {std::pair{"menu_tutor", "service_wait"}, {"tutor_gas", "gas_wait"}}) {
    const std::vector<int> run = run_from(tagged(start).at(0));
    // run_from stops at the first fork, so a goal found in the run cannot be missed by turning off
    // before it.
    EXPECT_LT(steps_to(run, goal), std::ssize(run)) << start;
  }
  // In view both before and after the camera closes in, on every screen shape.
  const Point carried = place(tagged("menu_car_drag_tutor").at(0));
  EXPECT_TRUE(carried.x > 600 && carried.x < 970 && carried.y > 90 && carried.y < 380);
  const auto service_zone = [](Point at) { return alpha_at("new_menu/zones/active_zone_1.png", {906, 311}, at); };
  EXPECT_EQ(service_zone(carried), 0);
  // This place must lie inside the zone, which shows that the 0 above does not come from looking
  // beside the picture.
  EXPECT_GT(service_zone({900, 350}), 1);
}

TEST_F(TownRoads, BothLanesStopBeforeTheRails) {
  const std::vector<int> blocks = tagged("on_railway_block");
  EXPECT_EQ(blocks.size(), 2u);
  for (const int block : blocks) EXPECT_TRUE(has(next(block).front(), "on_railway_check"));
}

TEST(TownPlan, NamesTheLineOfAFault) {
  const std::string street = "street -90,300 7340,300\n";
  const std::pair<std::string, std::string> cases[] = {
      {"avenue 1,2 3,4", "unknown verb"},
      {"street 500,300 5OO,770", "not a place"},
      {"street 500,340 500,770", "must end off the map or on another's side"},
      {"yard 400,200 500,200 500,260", "middle of a lane"},
      {"service gas 900,286.5 870,250 500,250 470,286.5 wait=850,250 action=700,250", "reach back into the street"},
      {"parking 900,286.5 870,250 700,250 670,286.5 bay=700,250", "would block the street"},
  };
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT([&] { build_roads(parse_plan("town.plan", street + line)); },
                testing::ThrowsMessage<SourceError>(testing::AllOf(HasSubstr("town.plan:2"), HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace wf::bake::town
