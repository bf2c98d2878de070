/*
 * Tests the layout editor at two levels. The first two tests call with_piece_rows directly: rig
 * text and rows go in, and either the new text or a RigFault comes out. The others run a whole
 * game on a temporary project folder, enter the puzzle through enter_holding_shift, press editor
 * keys and then look at the rig file and the log. The file has to lie at rig_path, which is
 * derived from the same building and stage that the game enters.
 */
#include "games/puzzles/railway/dev/layout_editor.hpp"
#include "games/puzzles/railway/dev/rig_rows.hpp"
#include "games/puzzles/railway_fixture.hpp"
#include "platform/files/temporary_folder.hpp"

namespace wf::railway_puzzle {
namespace {

using puzzles::LayoutRow;
using testing::HasSubstr;

// The pieces are unlike one another: the first has every field, the second has neither kind nor
// offset, and the third has no depth and puts its offset before its groups.
constexpr std::string_view rig = R"({
  // "pieces" in a comment, and in a "pieces" text, are not the list
  "name": "pieces",
  "vehicle": {
    "pieces": [
      {"kind": 5, "groups": "doors", "offset": [-9, -35], "depth": -5},
      {"groups": "cab", "depth": 2},
      {"kind": 0, "offset": [50, 134], "groups": "bogie"}
    ]
  }
})";

TEST(LayoutEditor, GivesEachPieceOfTheRigItsRowAndLeavesAllElseAsItWas) {
  // A row is kind, offset and depth, matched to the pieces by position. The offset 181.4 comes out
  // as 181, the missing offset and depth are filled in, and the second piece still gets no kind in
  // the text although its row says 1.
  const LayoutRow rows[] = {{5, {-8, -36}, -4}, {1, {181.4, -6}, -1}, {0, {52, 133}, 3}};
  const auto written = with_piece_rows(rig, rows);
  // The message is evaluated only when the assertion fails, so std::get<RigFault> does not throw
  // on success.
  ASSERT_TRUE(std::holds_alternative<std::string>(written)) << std::get<RigFault>(written).why;
  EXPECT_EQ(std::get<std::string>(written), R"({
  // "pieces" in a comment, and in a "pieces" text, are not the list
  "name": "pieces",
  "vehicle": {
    "pieces": [
      {"kind": 5, "groups": "doors", "offset": [-8, -36], "depth": -4},
      {"groups": "cab", "offset": [181, -6], "depth": -1},
      {"kind": 0, "groups": "bogie", "offset": [52, 133], "depth": 3}
    ]
  }
})");
}

TEST(LayoutEditor, RefusesRowsThatAreNotTheRigsPieces) {
  // The first two cases have a sound list but the wrong rows: too few, then kind 2 where the third
  // piece has kind 0, counted from 1 in the message. In the last case the row would fit the piece,
  // but the list is never closed.
  const struct {
    std::string_view rig;
    std::vector<LayoutRow> rows;
    std::string_view fault;
  } cases[] = {
      {rig, {{5, {}, 0}, {1, {}, 0}}, "the rig has 3 pieces, and the puzzle 2"},
      {rig, {{5, {}, 0}, {1, {}, 0}, {2, {}, 0}}, "piece 3 of the rig is not of kind 2"},
      {R"({"vehicle": {"parts": []}})", {}, "no list of pieces"},
      {R"({"vehicle": {"pieces": [{"kind": 0})", {{0, {}, 0}}, "no list of pieces"},
  };
  for (const auto& [text, rows, fault] : cases) {
    const auto written = with_piece_rows(text, rows);
    // Stops here on a wrong result, since std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<RigFault>(written)) << fault;
    EXPECT_THAT(std::get<RigFault>(written).why, HasSubstr(fault));
  }
}

constexpr int hub_building = 6, locomotive_stage = 12;
/// The vehicle of the hub's stage with the metro locomotive, and where its rig lies in the project.
std::string locomotive() { return std::string(stage_vehicle(hub_building, locomotive_stage, rm_game_puzzle)); }
std::string rig_path() { return fmt::format("content/art/trains_game/stock/{}/vehicle.rig.json", locomotive()); }
/// The metro locomotive's rig, as far as the editor reads it.
constexpr std::string_view locomotive_rig = R"({
  "vehicle": {
    "pieces": [
      {"kind": 5, "groups": "doors", "offset": [-9, -35], "depth": -5},
      {"kind": 4, "groups": "cab", "offset": [181, -6], "depth": -4},
      {"kind": 3, "groups": "front_half", "offset": [96, -26], "depth": -3},
      {"kind": 2, "groups": "rear_half", "offset": [-154, -25], "depth": 8},
      {"kind": 0, "groups": "bogie_front", "offset": [50, 134], "depth": 10},
      {"kind": 0, "groups": "bogie_rear", "offset": [-162, 134], "depth": 10}
    ]
  }
})";

/// The puzzle of the hub's locomotive, entered with Shift held on that build.
Ref<VehiclePuzzle> enter_holding_shift(Driver& game) {
  game.world();
  // Shift has to be down while the room is entered, and is let go afterwards so that the keys the
  // tests press next come without it.
  game.platform().input.key_down(Key::shift);
  game.go_to(rm_game_puzzle, hub_building, locomotive_stage);
  game.platform().input.key_up(Key::shift);
  game.wait();
  return game.await<VehiclePuzzle>();
}

TEST(LayoutEditor, MovesAPieceAndWritesItIntoTheRigOnlyOnTheDevelopersBuild) {
  for (const Build build : {Build::desktop, Build::player}) {
    SCOPED_TRACE(build == Build::desktop ? "desktop" : "player");
    // A new folder for each build, so the player's build cannot pass or fail on what the desktop
    // one wrote.
    const TemporaryFolder project;
    WritableFolder sources(project.path());
    const std::string original(locomotive_rig);
    ASSERT_TRUE(sources.write(rig_path(), original));
    Driver game = railway_game({.build = build, .project = project.path()});
    const auto puzzle = enter_holding_shift(game);
    EXPECT_EQ(puzzle->edit, build == Build::desktop);

    const Ref<ContourPiece> doors = game.world().find<ContourPiece>();
    const Vec2 was = doors->pos;
    // The tap chooses the doors, and the keys then act on them: two steps right take x from -9 to
    // -7, digit 3 takes the depth from -5 to -2, and Enter writes the rig.
    game.tap(doors->pos);
    game.key(Key::right);
    game.key(Key::right);
    game.key(Key::digit_3);
    game.key(Key::enter);
    const std::string now = sources.read(rig_path()).value();
    if (build == Build::player) {
      // Without the editor the same keys must change neither the file nor the piece.
      EXPECT_EQ(now, original);
      EXPECT_EQ(doors->pos, was);
      continue;
    }
    EXPECT_EQ(doors->pos, (was + Vec2{2, 0}));
    EXPECT_THAT(now, HasSubstr(R"({"kind": 5, "groups": "doors", "offset": [-7, -35], "depth": -2})"));
    // The log carries the row too, as kind, x, y and depth after the vehicle's name.
    EXPECT_THAT(game.names(Happening::Type::log), testing::Contains(HasSubstr(locomotive() + ": [5, -7, -35, -2]")));
  }
}

// No rig is put into the folder, so Enter has nothing to read; the editor must not create the file
// in its place.
TEST(LayoutEditor, AFailedReadWritesNothingAndSaysSo) {
  const TemporaryFolder project;
  Driver game = railway_game({.build = Build::desktop, .project = project.path()});
  enter_holding_shift(game);
  game.key(Key::enter);
  EXPECT_FALSE(Folder(project.path()).exists(rig_path()));
  EXPECT_THAT(game.names(Happening::Type::log),
              testing::Contains(HasSubstr("could not be read, and nothing was written")));
}

}  // namespace
}  // namespace wf::railway_puzzle
