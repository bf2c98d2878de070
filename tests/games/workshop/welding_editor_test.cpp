/*
 * Drives the developer's welding editor by keys and drags, and checks both the rows it holds in
 * memory and the table files it writes. The fixture gives the game a temporary project folder
 * whose three tables hold no rows, so a row found there later was put there by a save. A test
 * opens the editor on a vehicle, changes a crack or its paint, and then compares the rows with a
 * copy taken earlier or reads the files back.
 */
#include <gmock/gmock.h>

#include "core/vehicles/catalogue.hpp"
#include "games/town_games.hpp"
#include "games/workshop/welding/dev/editor.hpp"
#include "games/workshop/welding/tools.hpp"
#include "platform/files/temporary_folder.hpp"

namespace wf::welding {
namespace {

using testing::HasSubstr;

/// The welding room on the developer's build, entered with Shift held, over a copy of the tables' sources.
class WeldingEditor : public testing::Test {
 protected:
  // Each table starts with just a heading and the marker line, before which a save inserts its
  // row.
  WeldingEditor() : sources(project.path()), game({.build = Build::desktop, .project = project.path()}) {
    for (const std::string_view source : {source_tables.seams, source_tables.cracks, source_tables.paint})
      EXPECT_TRUE(sources.write(source, "// Rows drawn by hand.\n\n\t//jepa\n"));
  }

  /// The first vehicle whose rig paints its first crack so; any that is welded for none.
  std::string welded_vehicle(std::string_view first_paint = "") {
    // Every text starts with an empty one, so the default argument accepts the first vehicle that
    // has any paint. When none matches, the failure is recorded and the test goes on with an empty
    // name.
    for (const VehicleEntry& vehicle : game.world().state<RailwayVehicles>().entries())
      if (const auto paint = vehicle.text("weld.paint"); paint && paint->starts_with(first_paint)) return vehicle.name;
    ADD_FAILURE() << "no vehicle is welded so";
    return "";
  }

  // Shift is held only while the room is entered and is up again before the arrow keys choose the
  // vehicle and Enter opens it. An empty Ref comes back when no editor appeared, so callers check
  // it before use.
  Ref<TableEditor> open(std::string_view vehicle) {
    game.world();
    game.platform().input.key_down(Key::shift);
    game.go_to(rm_game_welding, vehicle);
    game.platform().input.key_up(Key::shift);
    game.wait();
    const auto editor = game.world().find<TableEditor>();
    if (!editor) return {};
    const auto at = std::ranges::find(editor->vehicle_keys, vehicle);
    while (editor->vehicle_keys[editor->highlighted] != vehicle) game.key(Key::right);
    EXPECT_NE(at, editor->vehicle_keys.end());
    game.key(Key::enter);
    return editor;
  }

  // A file that cannot be read gives a text no table contains, so comparisons with it fail instead
  // of throwing.
  std::string table(std::string_view path) const { return sources.read(path).value_or("(missing)"); }
  // Both numbers count from zero: point(2, 1) is the second point of the third crack. The Ref is
  // empty when there is no such point.
  Ref<SeamPoint> point(int variant, int p) {
    for (SeamPoint& each : game.world().all<SeamPoint>())
      if (each.variant == variant && each.index == p) return &each;
    return {};
  }

  // The folder is declared first because the other two are built from its path; members are
  // destroyed in reverse, so the game ends before its folder goes.
  const TemporaryFolder project;
  WritableFolder sources;
  Driver game;
};

TEST_F(WeldingEditor, OnlyTheDevelopersBuildOpensItAndThenNoToolComes) {
  const std::string vehicle = welded_vehicle();
  EXPECT_TRUE(open(vehicle));
  game.wait(60);
  EXPECT_FALSE(game.world().exists<WeldingTool>());

  // The same key and vehicle on the default build must lead to the ordinary game, with a tool and
  // no editor.
  Driver player;
  player.world();
  player.platform().input.key_down(Key::shift);
  player.go_to(rm_game_welding, vehicle);
  player.wait(60);
  EXPECT_FALSE(player.world().exists<TableEditor>());
  EXPECT_TRUE(player.world().exists<WeldingTool>());
  expect_clean(game);
}

TEST_F(WeldingEditor, APointCarriesItsBanksAndOnlyTheShownCracksHandlesTakePresses) {
  const auto editor = open(welded_vehicle());
  ASSERT_TRUE(editor);
  // A copy, so it keeps the rows as they were before the drags.
  const DamageRow loaded = editor->rows.damage;
  game.key(Key::digit_3);
  ASSERT_EQ(editor->shown_variant, 2);

  // A hidden crack's handle lies unseen; a press on it moves nothing.
  const auto hidden = point(4, 1);
  game.drag(hidden->handle->pos, hidden->handle->pos + Vec2{30, 30}, 5);
  EXPECT_EQ(editor->rows.damage[4].edges, loaded[4].edges);

  const auto shown = point(2, 1);
  const Vec2 by{12, -7};
  game.drag(shown->pos, shown->pos + by, 5);
  const auto& crack = editor->rows.damage[2];
  EXPECT_NEAR(distance(crack.seam[1], loaded[2].seam[1] + by), 0, 1e-9);
  // Seam point k has its banks at edges 2k and 2k + 1, so moving point 1 must carry banks 2 and 3
  // along by the same amount.
  for (const int bank : {2, 3}) EXPECT_NEAR(distance(crack.edges[bank], loaded[2].edges[bank] + by), 0, 1e-9);

  // A handle dropped on its point closes the crack there.
  game.drag(shown->handle->pos, shown->pos, 5);
  EXPECT_NEAR(distance(crack.edges[2], crack.edges[3]), 0, 1e-9);

  game.key(Key::digit_3);
  EXPECT_EQ(editor->shown_variant, -1) << "its own key shows all six again";
  game.drag(shown->pos, shown->pos + by, 5);
  EXPECT_EQ(editor->rows.damage[2].seam[1], crack.seam[1]) << "no crack is shown alone: nothing is taken";
  expect_clean(game);
}

TEST_F(WeldingEditor, AColourThatNoBulbOffersIsRefusedAndAnUnwinnableCrackIsNotSaved) {
  // Needs a first crack painted yellow from combination 0, since the colours taken and refused
  // below follow from that.
  const std::string vehicle = welded_vehicle("yellow 0");
  const auto editor = open(vehicle);
  ASSERT_TRUE(editor);
  game.key(Key::digit_1);
  ASSERT_EQ(editor->rows.paint[0].combination, 0);  // yellow, blue and green
  // C hands out yellow, green, red, blue, orange, purple.
  const std::pair<Colour, bool> given[] = {{palette[0], true}, {palette[3], true},  {palette[4], false},
                                           {palette[2], true}, {palette[1], false}, {palette[5], false}};
  for (const auto& [colour, taken] : given) {
    // A refused colour leaves the paint as it was, but the order still moves on: after red is
    // refused the next press offers blue, not red again. Blue is the last one taken, so the crack
    // ends up blue.
    const Colour before = editor->rows.paint[0].colour;
    game.key(Key::c);
    EXPECT_EQ(editor->rows.paint[0].colour, taken ? colour : before);
    if (!taken) {
      EXPECT_THAT(editor->message, HasSubstr("offers no bulb"));
    }
  }

  // Both texts are kept from before the save, to show that a refusal leaves the files untouched.
  const std::string seams = table(source_tables.seams);
  const std::string paint = table(source_tables.paint);
  game.key(Key::g);
  game.key(Key::g);  // yellow, green, red: no blue
  game.key(Key::s);
  EXPECT_THAT(editor->message, HasSubstr("nothing was saved"));
  EXPECT_EQ(table(source_tables.seams), seams);
  EXPECT_EQ(table(source_tables.paint), paint);

  // The order wraps round after purple, and combination 2 does offer yellow, so the crack can be
  // won again and saved.
  game.key(Key::c);  // yellow again
  game.key(Key::s);
  EXPECT_THAT(editor->message, HasSubstr("saved in all three"));
  // Parses the files afresh, so the checks cover what was written and not what the editor still
  // holds.
  const WeldingTables saved(table(source_tables.seams), table(source_tables.cracks), table(source_tables.paint));
  EXPECT_EQ(saved.damaged, "");
  EXPECT_EQ(saved.paint(vehicle)->at(0).combination, 2);
  EXPECT_EQ(saved.damage(vehicle)[5].edges, editor->rows.damage[5].edges);

  ASSERT_TRUE(sources.remove(source_tables.cracks));
  game.key(Key::g);
  game.key(Key::s);
  EXPECT_THAT(editor->message, HasSubstr("cracks.table cannot be read; nothing was saved"));
  // G has moved the editor past combination 2, but the unreadable cracks table stops the whole
  // save, so the paint file keeps the old number.
  EXPECT_EQ(WeldingTables("", "", table(source_tables.paint)).paint(vehicle)->at(0).combination, 2);
  expect_clean(game);
}

}  // namespace
}  // namespace wf::welding
