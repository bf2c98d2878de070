/*
 * Tests the developer's editor of the island colour sets, from the rewriting of the source text up
 * to the taps that drive it. with_island_sets takes a text and a table and gives back either a new
 * text or a fault. The editor flips stages in its own copy of the table and writes it to the
 * project folder on save. EditorGame gives it a temporary folder, so the real source is only read.
 */
#include "games/fuelling/dev/island_sets_editor.hpp"

#include <fmt/format.h>

#include "drive/driver.hpp"
#include "games/fuelling/island_fuel_sets.hpp"
#include "games/fuelling/railway_stations.hpp"
#include "platform/files/places.hpp"
#include "platform/files/temporary_folder.hpp"
#include "support/gameplay.hpp"

namespace wf::fuelling {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The table's source as it is in the project.
std::string shipped_source() { return Folder(project_folder()).read(island_sets_source).value(); }

// Rebuilds the table through the game's own lookup, one row for each island, as long as that
// island has stages.
IslandSets shipped_sets(World& world) {
  IslandSets sets(island_cnt);
  for (int island = 0; island < island_cnt; ++island) {
    for (int stage = 0; stage < island_size[static_cast<std::size_t>(island)]; ++stage) {
      sets[static_cast<std::size_t>(island)].push_back(island_get_fuel_color_num(world, island, stage));
    }
  }
  return sets;
}

TEST(IslandSetsEditor, RewritesOnlyTheRowsOfTheTableAndRefusesASourceItDoesNotKnow) {
  Driver game;
  const std::string source = shipped_source();
  IslandSets sets = shipped_sets(game.world());
  EXPECT_EQ(with_island_sets(source, sets).text, source) << "the table as built writes the source as it is";

  // Turns stage 2 of island 4 from 0 to 1, which the expected row below shows as its third number.
  sets[4][2] = 1;
  const SetsSource changed = with_island_sets(source, sets);
  ASSERT_TRUE(changed.text) << changed.fault;
  EXPECT_THAT(*changed.text, HasSubstr("constexpr int sets_4[] = {0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1};"));
  // One digit replaces another, so an equal length shows that no text was added or lost elsewhere.
  EXPECT_EQ(changed.text->size(), source.size());

  // This must match the shipped row to the letter, line end included. If the table changes, the
  // search fails and the assertion stops the test before erase or insert gets a bad position.
  const std::string row_2 = "constexpr int sets_2[] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0};\n";
  const std::size_t at = source.find(row_2);
  ASSERT_NE(at, std::string::npos);
  for (const auto& [broken, fault] : {
           // Each island needs exactly one row: taking one out gives 0, doubling it gives 2, and
           // an empty text already fails at island 0.
           std::pair{std::string(source).erase(at, row_2.size()), "0 rows of island 2"},
           {std::string(source).insert(at, row_2), "2 rows of island 2"},
           {std::string(), "0 rows of island 0"},
       }) {
    const SetsSource refused = with_island_sets(broken, sets);
    EXPECT_FALSE(refused.text);
    EXPECT_THAT(refused.fault, HasSubstr(fault));
  }
}

/// A fuelling room on that build, with a project folder that holds the table's source when `with_source`.
struct EditorGame {
  // The source goes into the folder before the game starts, which is why the game is an optional
  // filled in here and not in the initialiser list. On a player's build the editor stays empty, so
  // check it before use.
  explicit EditorGame(bool with_source, Build build = Build::desktop) : sources(project.path()) {
    if (with_source) {
      EXPECT_TRUE(sources.write(island_sets_source, shipped_source()));
    }
    game.emplace(Launch{.build = build, .project = project.path()}, Rendering::never, start_with_station);
    game->go_to(rm_game_color_fuel, 0, 0);
    // Shift is down while the editor is asked for and up again afterwards, so that the taps of the
    // tests come without it.
    game->platform().input.key_down(Key::shift);
    game->wait();
    editor = island_fuel_dev_for(game->world(), 3);
    game->platform().input.key_up(Key::shift);
  }

  // A tap on the lower half opens the window; the upper half is for the presses. A failed
  // assertion leaves only this function, and the calling test runs on.
  void open() {
    game->tap(editor->pos + Vec2{0, 25});
    ASSERT_TRUE(editor->wind);
  }

  // Comes first because sources is built from its path, and so that the folder outlives the game
  // that uses it.
  TemporaryFolder project;
  WritableFolder sources;
  std::optional<Driver> game;
  Ref<ColourSetsEditor> editor;
};

TEST(IslandSetsEditor, FlipsAStageAndWritesTheWholeTableOnlyOnTheDevelopersBuild) {
  EditorGame player(true, Build::player);
  EXPECT_FALSE(player.editor);

  EditorGame dev(true);
  ASSERT_TRUE(dev.editor);
  dev.open();
  // Stage 7 holds the only 1 of island 0, so flipping it leaves the row of zeros expected in the
  // saved file.
  dev.editor->isl_selected = 0;
  dev.game->tap(dev.editor->card(7).centre());
  EXPECT_EQ(dev.editor->arr_combs[0][7], 0);
  dev.game->tap(dev.editor->save_box().centre());
  EXPECT_EQ(dev.editor->said, "Svaed!");
  EXPECT_THAT(dev.sources.read(island_sets_source).value(),
              HasSubstr("constexpr int sets_0[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};"));
  EXPECT_EQ(island_get_fuel_color_num(dev.game->world(), 0, 7), 1) << "the running game keeps its table";
  dev.game->tap(dev.editor->close_box().centre());
  EXPECT_FALSE(dev.editor->wind);
  expect_clean(*dev.game);
}

TEST(IslandSetsEditor, SaysWhenItCannotReadOrWriteAndThenLeavesTheSourceAsItWas) {
  EditorGame unread(false);
  unread.open();
  unread.game->tap(unread.editor->save_box().centre());
  EXPECT_THAT(unread.editor->said, StartsWith("Not saved: "));
  EXPECT_THAT(unread.editor->said, HasSubstr("could not be read, and nothing was written"));
  EXPECT_FALSE(unread.sources.exists(island_sets_source)) << "nothing is written after a failed read";

  EditorGame unwritten(true);
  unwritten.open();
  // A flipped stage makes the new text differ from the old; without it a write that went through
  // would look the same as one that failed.
  unwritten.game->tap(unwritten.editor->card(0).centre());
  // The failure comes at the rename, the step that would put the new text in the place of the old,
  // so the old file must still be complete.
  unwritten.game->platform().project->fail_at = [](auto step) { return step == WritableFolder::WriteStep::rename; };
  unwritten.game->tap(unwritten.editor->save_box().centre());
  EXPECT_THAT(unwritten.editor->said, HasSubstr("could not be written"));
  EXPECT_EQ(unwritten.sources.read(island_sets_source), shipped_source()) << "the old source, whole";
}

TEST(IslandSetsEditor, TheUpperHalfPicksThePressesOnTheBoxLastPointedAt) {
  EditorGame dev(true);
  const auto& editor = dev.editor;
  // One long press: down on the upper half, across box 4, off the list, and only then up. The
  // choice is made on release.
  dev.game->down(editor->pos - Vec2{0, 25});
  dev.game->glide(editor->tap_count_box(4).centre());
  dev.game->glide(editor->pos + Vec2{-300, 300});  // off the list: the last box pointed at holds
  dev.game->up();
  EXPECT_EQ(editor->dev_tap_cnt, 4);
  // The same press without a glide falls back to 2 and must not open the window either.
  dev.game->tap(editor->pos - Vec2{0, 25});
  EXPECT_EQ(editor->dev_tap_cnt, 2) << "no box pointed at";
  EXPECT_FALSE(editor->wind);
}

}  // namespace
}  // namespace wf::fuelling
