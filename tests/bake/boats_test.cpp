// The island's boats, as the dock rooms place them: every boat floats in the same box at the dock, carries its tank cap
// where the fuelling puts the nozzle, and has the animations that the dock puzzles, the fuelling and the wash play.

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "bake/pipeline/files.hpp"
#include "bake/studio.hpp"

namespace wf::bake {
namespace {

const Path boats = Path(WHEELFORD_ASSETS) / "island_game/boats/animation";

/// Where the fuelling's nozzle meets each boat's tank, in the room, with the boat at (450, 308) at 0.9 of its size.
const std::map<std::string, Point, std::less<>> tank_points{
    {"g1", {429, 554}},  {"g2", {407, 525}},  {"g3", {385, 525}},  {"g4", {484, 552}},  {"g5", {364, 533}},
    {"g6", {491, 556}},  {"g7", {423, 517}},  {"g8", {365, 543}},  {"g9", {255, 531}},  {"g10", {429, 545}},
    {"g11", {258, 516}}, {"g12", {294, 507}}, {"g13", {438, 555}}, {"g15", {439, 545}}, {"g20", {183, 520}},
    {"g21", {173, 484}}, {"g29", {312, 519}}, {"g31", {414, 540}}, {"g34", {219, 536}}, {"g36", {229, 530}},
    {"g38", {351, 544}}, {"g39", {226, 541}}, {"g50", {293, 535}}, {"g52", {242, 454}}, {"g53", {571, 546}},
    {"g98", {427, 563}}};

/// What each room plays, and how long: the dock puzzles play the first three, every boat that is fuelled all of them.
const std::pair<const char*, int> puzzle_animations[] = {
    {"dock_idle_4", 60}, {"dock_liftdown_1", 45}, {"dock_swimout_1", 90}};
// Only boats listed in the tank points need these nine, on top of the three above. Frames count
// from 0, so the last pose of a 90-frame animation is frame 89, which the tests below ask for.
const std::pair<const char*, int> later_animations[] = {
    {"dock_liftdown", 45}, {"dock_swimout_2", 90}, {"dock_swimin_2", 90},  {"dock_liftup_1", 45}, {"dock_idle_5", 60},
    {"dock_swimin_3", 90}, {"dock_idle_3", 90},    {"dock_swimout_3", 90}, {"parad_swim", 60}};
// The cap is a skeleton of its own and must have exactly these three, each as long as the boat's
// animation of the same name.
const char* const cap_animations[] = {"dock_swimin_3", "dock_idle_3", "dock_swimout_3"};

// Heights in the skeleton's own units, with y growing downwards: a keel at 330 lies 40 below the
// waterline, and the raised lift shows it 90 higher, at 240.
constexpr double waterline = 290, deepest_keel = 330, lift = 90;

/// Every boat whose skeleton is baked.
std::vector<std::string> baked_boats() {
  // The key is the name of the folder that holds the skeleton. Sorting keeps the order of the
  // tests independent of the order in which the files are listed.
  std::vector<std::string> keys;
  for (const Path& file : files_below(boats, "_dock_2.json")) keys.push_back(file.parent_path().filename().string());
  std::ranges::sort(keys);
  return keys;
}

/// Around all that shows, pixel-tight.
Box drawn(const Pose& pose) { return pose.render(pose.bounds()).trimmed().box(); }

const Skeleton::Animation& animation(const Skeleton& skeleton, const std::string& name) {
  return *find_animation(skeleton, name);
}

// Members are initialised in the order they are declared, so the key must stay first: the other
// two are made from it. A row in the tank points is what makes a boat count as fuelled, and so
// brings the later animations, the swim-in checks and the cap test upon it.
class Boat : public testing::TestWithParam<std::string> {
 protected:
  const std::string key = GetParam();
  const Skeleton skeleton = load_skeleton(boats / key / (key + "_dock_2.json"));
  const bool fuelled = tank_points.contains(key);
};

TEST_P(Boat, FloatsInTheDocksBoxWithItsSternMarked) {
  // The box at rest is the yardstick for the rest of this test: the stern's mark and both ends of
  // the lift's ride are measured against it, not against a table for each boat.
  const Box rest = drawn(Pose(skeleton));
  EXPECT_GE(rest.left, -401);
  EXPECT_LE(rest.right, 310) << "the long hull's raised bow, with its outline, ends at 309";
  EXPECT_GE(rest.top, -191);
  EXPECT_GT(rest.bottom, waterline + 10) << "the hull goes down into the water";
  EXPECT_LE(rest.bottom, deepest_keel + 1);

  // The mark is compared with the pixels drawn, so a hull that is redrawn longer or shorter must
  // take its mark along.
  const Point stern = Pose(skeleton).where("border_left");
  EXPECT_NEAR(stern.y, waterline, 1);
  EXPECT_NEAR(stern.x, rest.left, 8) << "at the stern's far left";

  const Box raised = drawn(Pose(skeleton, "dock_idle_4"));
  EXPECT_NEAR(raised.bottom, rest.bottom - lift, 2) << "standing on the raised lift";
  // Frame 44 is the last of the 45, when the lift must have given back all of its 90 units.
  EXPECT_NEAR(drawn(Pose(skeleton, "dock_liftdown_1", 44)).bottom, rest.bottom, 2) << "afloat after the lift went down";
}

TEST_P(Boat, PlaysWhatTheRoomsAskFor) {
  // An assertion that stops the test, because taking the front of an empty list is undefined.
  ASSERT_FALSE(skeleton.animations.empty());
  // The order within the file matters too: this one has to come first.
  EXPECT_EQ(skeleton.animations.front().name, "dock_idle_4");
  std::vector<std::pair<const char*, int>> wanted(std::begin(puzzle_animations), std::end(puzzle_animations));
  if (fuelled) wanted.insert(wanted.end(), std::begin(later_animations), std::end(later_animations));
  for (const auto& [name, frames] : wanted) {
    ASSERT_NO_THROW(animation(skeleton, name)) << name;
    EXPECT_EQ(animation(skeleton, name).frames, frames) << name;
  }

  // Swimming off, a boat leaves the widest view, whether at the dock (origin at 512) or at the fuelling (450, at 0.9).
  EXPECT_GT(drawn(Pose(skeleton, "dock_swimout_1", 89)).left, 720);
  if (!fuelled) return;
  // At 0.9 of its size, 870 units are 783 in the room, and 450 + 783 = 1233. From the dock's
  // origin the 720 above gives 512 + 720 = 1232, so both limits stand for the same right-hand
  // edge.
  EXPECT_GT(drawn(Pose(skeleton, "dock_swimout_3", 89)).left, 870);
  // Coming in, the first frame counts: the boat's right side must still lie beyond the left edge,
  // or it would pop into sight.
  EXPECT_LT(drawn(Pose(skeleton, "dock_swimin_2", 0)).right, -720);
  EXPECT_LT(drawn(Pose(skeleton, "dock_swimin_3", 0)).right, -720);
  // Drops the pages, the one entry in which the two files may differ. A file that cannot be read
  // makes value() throw, which fails the test.
  const auto without_pages = [&](const char* name) {
    auto skeleton = nlohmann::json::parse(read_file(boats / key / fmt::format("{}_{}.json", key, name)).value());
    skeleton.erase("pages");
    return skeleton;
  };
  EXPECT_EQ(without_pages("dock_1"), without_pages("dock_2")) << "one skeleton under two names";
}

TEST_P(Boat, CarriesItsTankCapWhereTheNozzleGoes) {
  if (!fuelled) GTEST_SKIP() << "not fuelled";
  const Point room = tank_points.at(key);
  // Undoes the room's placing to get back to the skeleton's units. For g1 the nozzle at (429, 554)
  // gives (-21 / 0.9, 246 / 0.9), about (-23.3, 273.3).
  const Point cap{(room.x - 450) / 0.9, (room.y - 308) / 0.9};
  EXPECT_NEAR(Pose(skeleton).where("tank_cap").x, cap.x, 1.5);
  EXPECT_NEAR(Pose(skeleton).where("tank_cap").y, cap.y, 1.5);

  const Skeleton tank = load_skeleton(boats / key / "kruishka.json");
  for (const char* slot : {"color_k1", "color_k2"}) {
    // Exactly one slot of each name, so that a search by name can have only one outcome.
    EXPECT_EQ(std::ranges::count(tank.slots, slot, &Skeleton::Slot::name), 1) << slot;
  }
  ASSERT_EQ(tank.animations.size(), std::size(cap_animations));
  for (const char* name : cap_animations) {
    SCOPED_TRACE(name);
    ASSERT_EQ(animation(tank, name).frames, animation(skeleton, name).frames);
    // The first frame, the last and two between. The cap is drawn from its own skeleton, so its
    // middle has to follow the boat's mark all the way, or it would slide over the hull.
    for (int frame : {0, 30, 60, 89}) {
      const Point middle = drawn(Pose(tank, name, frame)).centre();
      const Point rides = Pose(skeleton, name, frame).where("tank_cap");
      EXPECT_LE(std::hypot(middle.x - rides.x, middle.y - rides.y), 2) << "frame " << frame;
    }
  }
}

// GoogleTest takes only letters, digits and underscores in these names, and no name twice, so the
// boats' folders must be named accordingly.
INSTANTIATE_TEST_SUITE_P(Island, Boat, testing::ValuesIn(baked_boats()), [](const auto& info) { return info.param; });

/// How many places the dock puzzles' layout table gives each boat, and each boat of the double puzzle.
const std::map<std::string, std::size_t, std::less<>> pieces{
    {"g1", 3},  {"g2", 4},  {"g3", 5},  {"g4", 4},  {"g5", 3},  {"g6", 5},  {"g7", 4},  {"g8", 7},  {"g9", 6},
    {"g10", 5}, {"g11", 5}, {"g12", 5}, {"g13", 2}, {"g15", 4}, {"g20", 4}, {"g21", 6}, {"g29", 6}, {"g31", 6},
    {"g34", 6}, {"g36", 6}, {"g38", 5}, {"g39", 5}, {"g50", 6}, {"g52", 6}, {"g53", 6}, {"g98", 5}};
// A boat may stand here without a row in the table above, as g73 does.
const std::map<std::string, std::size_t, std::less<>> double_pieces{{"g3", 3},  {"g4", 2},  {"g6", 2},  {"g7", 2},
                                                                    {"g8", 3},  {"g9", 3},  {"g12", 2}, {"g13", 3},
                                                                    {"g15", 3}, {"g21", 3}, {"g39", 2}, {"g73", 2}};

TEST(BoatRigs, CutAsManyPiecesAsThePuzzlesHavePlaces) {
  const Path drawn_boats = Path(WHEELFORD_CONTENT) / "art/island_game/boats";
  const auto rigs = files_below(drawn_boats, "boat.rig.json");
  // Without this, a wrong folder would give an empty loop and a test that passes without checking
  // a boat.
  ASSERT_FALSE(rigs.empty());
  for (const Path& rig : rigs) {
    // The last argument lets the parser skip comments in the rig. The file holds a list, whose
    // first item is the boat.
    const auto boat = nlohmann::json::parse(read_file(drawn_boats / rig).value(), nullptr, true, true).at(0);
    // The key comes from the folder that the rig names, not from where the rig itself lies.
    const std::string key = Path(boat.at("vehicle").at("folder").get<std::string>()).filename().string();
    SCOPED_TRACE(key);
    // A boat without a row passes unchecked here, while below a missing row is itself a statement:
    // such a boat may have no double pieces.
    if (pieces.contains(key)) {
      EXPECT_EQ(boat.at("vehicle").at("pieces").size(), pieces.at(key));
    }
    if (double_pieces.contains(key)) {
      // A rig that lacks the list counts as having 0 pieces, so it fails the comparison with its
      // key shown instead of throwing.
      EXPECT_EQ(boat.at("vehicle").value("double", nlohmann::json::array()).size(), double_pieces.at(key));
    } else {
      EXPECT_FALSE(boat.at("vehicle").contains("double")) << "only the double puzzle's boats have double pieces";
    }
  }
}

}  // namespace
}  // namespace wf::bake
