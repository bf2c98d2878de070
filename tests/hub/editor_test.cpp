/*
 * Opens the road editor on a small lane, edits it with keys and the mouse, and reads the result
 * back from the project's file. The lane is written to a temporary folder before the game starts,
 * and the tests compare what was saved, not what the editor shows.
 */
#include "hub/dev/road_editing.hpp"
#include "hub/lanes.hpp"
#include "hub/town/town.hpp"
#include "hub/town_fixture.hpp"
#include "platform/files/temporary_folder.hpp"

namespace wf::hub {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A base class of its own, listed before TownTest, because bases are built in that order: the
// folder must exist when the constructor below passes on its path.
struct Project {
  TemporaryFolder folder;
};

/// Edits a lane of ten points, from (100, 100) to (190, 100), whose first must check its fourth.
class Editor : protected Project, public TownTest {
 protected:
  Editor() : TownTest({.build = Build::desktop, .project = folder.path()}) {}

  void SetUp() override {
    Lanes lanes;
    lanes.add({100, 100}, 0, 10, {{0, "spawn_point"}});
    lanes.at(0).to_check = {3};
    ASSERT_TRUE(project().write(source_of(points_file), points_text(lanes.points)));
    start(3);
    game.key(Key::e);
    game.until(rm_new_menu_editor);
  }

  WritableFolder& project() { return *game.platform().project; }
  // Takes map coordinates. The default y is the lane's own, so at(130) is the point with index 3.
  Vec2 at(double x, double y = 100) { return to_room(world(), {x, y}); }

  template <class Work>
  void holding(Key key, Work work) {
    // The frame after each change lets the editor see the key held before the work begins, and
    // released before the next step.
    game.platform().input.key_down(key);
    game.wait();
    work();
    game.platform().input.key_up(key);
    game.wait();
  }
  void link(Vec2 from, Vec2 to) {
    game.move(from);
    holding(Key::mouse_right, [&] { game.move(to); });
  }
  // Returns what the file holds after the key, so when a save fails this is the earlier content.
  std::vector<RoadPoint> save() {
    game.key(Key::s);
    return parse_points(project().read(source_of(points_file)).value());
  }
};

TEST_F(Editor, DeletesLinksAndSubdividesAndTheTownUsesTheResult) {
  game.tap(at(130));
  game.key(Key::del);
  link(at(120), at(140));
  link(at(140), at(120));  // never both ways
  auto points = save();
  ASSERT_EQ(points.size(), 9);
  // The first point had to check the fourth, which is now deleted, so nothing may be left of that.
  EXPECT_THAT(points[0].to_check, testing::IsEmpty());
  // The point at 140 has moved up from index 4 to 3, and the new link from 120 is 20 long. The
  // link drawn backwards has left no trace in either list.
  EXPECT_THAT(points[2].next, ElementsAre(Link{3, 20}));
  EXPECT_THAT(points[3].next, ElementsAre(Link{4, 10}));

  game.key(Key::o);
  points = save();
  // The new point goes to the end, as index 9, and splits the link of 20 into two of 10. The other
  // indices stay as they were.
  EXPECT_THAT(points[2].next, ElementsAre(Link{9, 10}));
  EXPECT_THAT(points[3].previous, ElementsAre(Link{9, 10}));

  game.key(Key::back);
  game.until(rm_main_menu);
  EXPECT_EQ(world().state<Town>().roads.points(), points);
  // The first comparison shows that the running town took over the edit, the second that a fresh
  // start reads the same from the file.
  game.restart();
  game.until(rm_main_menu);
  EXPECT_EQ(world().state<Town>().roads.points(), points);
}

TEST_F(Editor, PastesAGroupWithOnlyItsOwnLinks) {
  // The box takes in the points at 110 and 120, indices 1 and 2.
  game.drag(at(108, 90), at(122, 110));
  holding(Key::control, [&] {
    game.key(Key::c);
    game.move(at(122, 210));
    game.key(Key::v);
    game.key(Key::right);
  });
  const auto points = save();
  ASSERT_EQ(points.size(), 12);
  // The copies become 10 and 11. The first one, from (110, 100), ends 100 lower with the cursor
  // and 10 further right by the arrow key. The link between the two is copied; those to points 0
  // and 3 are not.
  EXPECT_NEAR(distance(points[10].pose.pos, {120, 200}), 0, 0.01);
  EXPECT_THAT(points[10].previous, testing::IsEmpty());
  EXPECT_EQ(points[10].next.at(0).point, 11);
  EXPECT_THAT(points[11].next, testing::IsEmpty());
}

TEST_F(Editor, KeepsTheTownsDecorAsItIs) {
  const std::vector<Decor> shipped = world().state<Town>().menu_arr_elements;
  save();
  EXPECT_EQ(parse_decor(project().read(source_of(elements_file)).value()), shipped);
}

TEST_F(Editor, ReportsASaveThatFailsAndLeavesTheFileWhole) {
  game.tap(at(190));
  game.key(Key::del);
  project().fail_at = [](auto step) { return step == WritableFolder::WriteStep::flush; };
  // The editor has nine points by now, but the file still has its ten.
  EXPECT_EQ(save().size(), 10);
  EXPECT_THAT(game.names(Happening::Type::toast), Contains(HasSubstr("Not saved: new_menu/arr_points.json")));

  project().fail_at = {};
  // This deletes the lane's one spawn_point, so the save is refused even though writing would work
  // again.
  game.tap(at(100));
  game.key(Key::del);
  EXPECT_EQ(save().size(), 10);
  EXPECT_THAT(game.names(Happening::Type::toast), Contains(HasSubstr("no record is a spawn_point")));
}

TEST_F(Editor, ADamagedFileIsNamedAndTheTownOpensWithoutCars) {
  // The text is valid JSON but its record lacks nearly everything, so the message must name both
  // the file and the record.
  ASSERT_TRUE(project().write(source_of(points_file), R"([{"_x": 1}])"));
  game.restart();
  game.until(rm_main_menu);
  game.wait(200);
  EXPECT_THAT(game.missing(), Contains(HasSubstr("arr_points.json: record 0")));
}

}  // namespace
}  // namespace wf::hub
