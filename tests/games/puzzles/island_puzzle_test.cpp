#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "campaigns/island/hint_hand.hpp"
#include "campaigns/island/router.hpp"
#include "campaigns/island/sprites.hpp"
#include "core/progress/island.hpp"
#include "core/progress/switches.hpp"
#include "core/vehicles/boats.hpp"
#include "games/common/stern_watch.hpp"
#include "games/puzzles/island/controller.hpp"
#include "games/puzzles/island/dev/editors.hpp"
#include "games/puzzles/island/tables.hpp"
#include "platform/files/temporary_folder.hpp"
#include "platform/headless/headless_platform.hpp"
#include "support/bare_rooms.hpp"

namespace wf::island_puzzle {
namespace {

using puzzles::LayoutRow;
using testing::HasSubstr;

constexpr std::array island_rooms{island_rm_gm_fuel, island_rm_gm_wash, island_rm_g5_cabine};
constexpr std::string_view drag_fail = "island_game/sound/option/gc_drag_fail";

/// The real game, in which the island's games that it has not got yet stand empty but for their pause button, so that
/// the room the router chooses after the puzzle can always be entered.
void start_with_island_stand_ins(World& world) {
  start_game(world);
  for (const RoomId room : island_rooms) {
    if (!world.room_named(room.name)) world.add_room({.id = room, .enter = add_pause_button});
  }
}

// Rendering is off, since these tests read state, files and sounds and not pixels.
Driver island_game(Launch launch = {}) {
  return Driver(std::move(launch), Rendering::never, start_with_island_stand_ins);
}

// Marks both tutorials as finished in the save. It has to run before the puzzle's room is entered,
// because the puzzle settles on entry whether it teaches.
void tutorials_done(Driver& game) {
  game.put("island_data.json", "complete_tutorial_0", "1");
  game.put("island_data.json", "complete_tutorial_5", "1");
}

Ref<DockPuzzle> puzzle(Driver& game) { return game.await<DockPuzzle>(); }

// Asks for the boat's skeleton file, so that a stage whose art is absent can be skipped instead of
// failing.
bool drawn(Driver& game, std::string_view boat) { return game.world().platform().assets.exists(skeleton_path(boat)); }

struct Stage {
  int island, stage;
};

// Lists the stages island by island, as many for each as island_size gives, so a longer table
// brings new cases without a change here.
std::vector<Stage> every_stage() {
  std::vector<Stage> stages;
  for (int island = 0; island < std::ssize(island_size); ++island) {
    for (int stage = 0; stage < island_size.at(island); ++stage) stages.push_back({island, stage});
  }
  return stages;
}

class EveryIslandStage : public testing::TestWithParam<Stage> {};

TEST_P(EveryIslandStage, IsWonOnEveryScreenAndGoesOnToFuelling) {
  const auto [island, stage] = GetParam();
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game = island_game({.size = size});
    game.world();
    // The kind of stage decides which room is entered and how many boats must be drawn.
    const bool two = island_has_double_puzzle(game.world(), island, stage);
    const RoomId room = two ? island_rm_gm_double_puzzle : island_rm_gm_puzzle;
    const std::string own = boat_key(island_get_trans_name(game.world(), island, stage));
    std::vector<std::string> boats{own};
    if (two) {
      // island_get_d_pzl_trans takes no stage of its own, so the position is set before the back
      // boat, at index 1, is asked for.
      game.world().state<IslandPosition>() = {island, stage};
      boats.push_back(island_get_d_pzl_trans(game.world())[1]);
    }
    for (const std::string& boat : boats) {
      // The skip ends the whole case, the remaining screens included, as the same art would be
      // missing there too.
      if (!drawn(game, boat)) GTEST_SKIP() << boat << " is not drawn yet";
    }
    game.go_to(room, island, stage);
    game.play();  // which fails unless it ends where the router chooses
    EXPECT_TRUE(game.in_room(island_rm_gm_fuel));
    // In a double puzzle both departures use the front boat's sound, so it is heard twice; a
    // single boat gives 1.
    EXPECT_EQ(game.heard(fmt::format("island_game/sound/dock_out/{}_dock_out", own)), int(boats.size()));
    // One sound covers the lowering, even when two lifts go down.
    EXPECT_EQ(game.heard("island_game/sound/game/gc_platform_down"), 1);
    expect_clean(game);
  }
}

INSTANTIATE_TEST_SUITE_P(Island, EveryIslandStage, testing::ValuesIn(every_stage()),
                         [](const testing::TestParamInfo<Stage>& info) {
                           // Gives names such as i3_s5, which tell the island and the stage of a
                           // failed case.
                           return fmt::format("i{}_s{}", info.param.island, info.param.stage);
                         });

TEST(IslandPuzzle, APartLetGoCloserThan70PxToItsPlaceGoesInAndOtherwiseEasesBack) {
  // The limit itself is outside: 69 goes in, 70 goes back.
  for (const double away : {69.0, 70.0}) {
    SCOPED_TRACE(away);
    Driver game = island_game();
    tutorials_done(game);
    game.go_to(island_rm_gm_puzzle, 0, 0);
    // hint_choice serves as a guide to a part and the place where it belongs, so the test needs no
    // layout numbers of its own.
    const auto [part, target] = puzzle(game)->hint_choice();
    ASSERT_TRUE(part);
    // Kept before the drag as the spot to which a refused part has to return.
    const Vec2 bar_place = part->bar_place;
    game.drag(part->pos, target + Vec2{away, 0});
    // Gives the part time to finish its way in or back before its state is read.
    game.wait(40);
    const bool in = away < 70;
    EXPECT_EQ(part->placed, in);
    EXPECT_EQ(game.heard(drag_fail), in ? 0 : 1);
    if (!in) {
      EXPECT_LT(distance(part->pos, bar_place), 1);
    }
  }
}

TEST(IslandPuzzle, TheFirstRunsHandCarriesTheTopPartInAndTheTutorialIsSavedWhenAllAreIn) {
  Driver game = island_game();
  game.go_to(island_rm_gm_puzzle, 0, 0);
  const Ref<DockPuzzle> dock = puzzle(game);
  ASSERT_TRUE(dock->tutorial);
  const Ref<IslandPart> top = dock->hint_choice().first;
  EXPECT_EQ(top->picture_ind, dock->boats.front().rows.front().ind);  // the table's first row heads the bar
  // The hand is allowed 1.3 seconds, turned into frames, and two frames to spare.
  const auto hand = game.await<island_obj_hnd>(game.world().seconds(1.3) + 2);
  // In the tutorial the hand holds the part itself, so the part goes in without a touch from the
  // player.
  EXPECT_EQ(hand->drug_obj, Ref<Instance>(top));
  game.wait_until([&] { return top->placed; }, 200, "the carried part to go in");
  EXPECT_TRUE(dock->tutor_placed);
  // One carried part sets tutor_placed but writes nothing yet; the save comes when the remaining
  // parts are in as well, after play.
  EXPECT_FALSE(game.get("island_data.json").contains("complete_tutorial_0"));
  game.play();
  EXPECT_EQ(game.get("island_data.json").at("complete_tutorial_0"), 1);
}

TEST(IslandPuzzle, OutsideTheTutorialTheFirstHintComesAfterFourSecondsAndMovesAlone) {
  Driver game = island_game();
  tutorials_done(game);
  game.go_to(island_rm_gm_puzzle, 0, 0);
  EXPECT_FALSE(puzzle(game)->tutorial);
  // The two waits close in on the moment: nothing after 3.9 seconds, and a hand by 4.1.
  game.wait(game.world().seconds(3.9));
  EXPECT_FALSE(game.world().exists<island_obj_hnd>());
  const auto hand = game.await<island_obj_hnd>(game.world().seconds(0.2));
  // An empty drug_obj means that this hand only shows the way and leaves the part in the bar.
  EXPECT_FALSE(hand->drug_obj);
}

TEST(IslandPuzzle, OnlyTheFirstStageOfAnIslandTeachesTheSingleBoat) {
  for (const auto& [stage, taught] : {std::pair{0, true}, std::pair{1, false}}) {
    // A new game for each stage, with no tutorial marked as done, leaves the stage number as the
    // one difference.
    Driver game = island_game();
    game.go_to(island_rm_gm_puzzle, 3, stage);
    EXPECT_EQ(puzzle(game)->tutorial, taught) << stage;
  }
}

TEST(IslandPuzzle, StandsEachBoatAndItsLiftWhereItsRigAsksWithAndWithoutAds) {
  struct Case {
    int island, stage;
    bool ads;
    double boat_x, lift_x;
  };
  // The first boat moves over for the banner; the pumping ship's long hull stands left of its lift either way.
  const Case cases[] = {{0, 0, false, 582, 512},
                        {0, 0, true, 652, 582},
                        {0, 1, true, 582, 512},
                        {3, 5, false, 482, 512},
                        {3, 5, true, 482, 512}};
  // Boat and lift move together: in stage 0_0 the boat stands 70 to the right of its lift both at
  // 582 and 512 and at 652 and 582. In 3_5 it stands 30 to the left, and ads change nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.island << "_" << c.stage << (c.ads ? " with ads" : " without ads"));
    Driver game = island_game();
    tutorials_done(game);
    // Set before the room is entered, so that the switch already holds when the boat and its lift
    // are placed.
    game.world().state<Switches>().ad = c.ads;
    game.go_to(island_rm_gm_puzzle, c.island, c.stage);
    const DockPuzzle::Boat& boat = puzzle(game)->boats.front();
    EXPECT_EQ(boat.boat->pos.x, c.boat_x);
    EXPECT_EQ(boat.lift->pos.x, c.lift_x);
  }
}

TEST(IslandPuzzleTables, TheGivenRowsAreKeptAndAKeyWithoutRowsTakesItsFolderOrTheFixedSeven) {
  Driver game = island_game();
  World& world = game.world();
  const auto rows = island_get_puzzle_pack(world, "g1");
  const std::vector<std::tuple<int, Vec2, double>> given{{0, {221, -16}, 1}, {1, {-62, -39}, 1}, {2, {0, 143}, 4}};
  // Stops here if the sizes differ, since the loop reads both lists by the same index.
  ASSERT_EQ(rows.size(), given.size());
  for (std::size_t index = 0; index < rows.size(); ++index) {
    EXPECT_EQ(std::tuple(rows[index].ind, rows[index].offset, rows[index].depth), given[index]) << index;
  }
  // No rows are kept for this key, so the seven fixed ones come back and the log says so.
  const auto fallback = island_get_puzzle_pack(world, "g101");
  ASSERT_EQ(fallback.size(), 7U);
  EXPECT_EQ(fallback.front().ind, 6);
  EXPECT_EQ(fallback.front().offset, (Vec2{-3, 169}));
  EXPECT_THAT(game.names(Happening::Type::log),
              testing::Contains("island_get_puzzle_pack(g101) NO DATA! return default"));
}

TEST(IslandPuzzleTables, OnlyABoatsKeyAndASuffixOfSmallLettersAreAccepted) {
  const struct {
    std::string_view text;
    // A key is the letter g with digits after it, and a suffix an underscore with small letters
    // after it. A slash, a dot, a capital or a space spoils either, and a key joined to its suffix
    // is neither.
    bool key, suffix;
  } cases[] = {{"g1", true, false},          {"g52", true, false},       {"_double", false, true},
               {"g1/../../x", false, false}, {"_Double", false, false},  {"g", false, false},
               {"g1_double", false, false},  {"_dou ble", false, false}, {"", false, false}};
  for (const auto& [text, key, suffix] : cases) {
    EXPECT_EQ(valid_boat_key(text), key) << text;
    EXPECT_EQ(valid_suffix(text), suffix) << text;
  }
}

TEST(IslandPuzzleTables, TheBackBoatAndThePlacesOfEachStage) {
  Driver game = island_game();
  World& world = game.world();
  const struct {
    int island, stage;
    std::string_view front, back;
  } boats[] = {{0, 2, "g3", "g7"}, {2, 3, "g8", "g73"}, {5, 4, "g5", "g21"}, {1, 5, "g11", "g5"}, {3, 0, "g31", "g4"}};
  for (const auto& at : boats) {
    // Both names depend on this state, so it changes before each lookup.
    world.state<IslandPosition>() = {at.island, at.stage};
    const auto names = island_get_d_pzl_trans(world);
    EXPECT_EQ(names[0], at.front) << at.island << "_" << at.stage;
    EXPECT_EQ(names[1], at.back) << at.island << "_" << at.stage;
  }
  // This stage has lift offsets of its own, while stage 1_5 below yields zeros for both lifts.
  world.state<IslandPosition>() = {4, 11};
  const auto places = island_get_d_pzl_trans_pos(world);
  EXPECT_EQ(places[0], (std::array<double, 3>{779, 365, 0.7}));
  EXPECT_EQ(places[1], (std::array<double, 3>{421, 263, 0.6}));
  EXPECT_EQ(island_get_d_pzl_lift_xsmesch(world), (std::array<double, 2>{-64.93, -29.93}));
  world.state<IslandPosition>() = {1, 5};
  EXPECT_EQ(island_get_d_pzl_trans_pos(world)[0], (std::array<double, 3>{700, 420, 0.5}));
  EXPECT_EQ(island_get_d_pzl_lift_xsmesch(world), (std::array<double, 2>{0, 0}));
}

TEST(IslandDock, ABoatWhoseSwimEndsBeforeItsSternIsOutCountsAsOutOnce) {
  BareGame game;
  World& world = game.world();
  const auto witness = world.create<Witness>();
  const Sprite skeleton = loadSprite(world, skeleton_path("g1"));
  // Starting this far to the left, the boat ends its swim long before its stern could pass the
  // right edge, so the end of the swim has to count as being out. The witness keeps a note for
  // each call.
  const auto boat = world.create<DockBoat>({-4000, 288}, 0, skeleton, "g1", "g1", witness->note("out"));
  boat->sink();
  // 165 frames in all, which run on past the moment when the boat is out, so a second call would
  // be noted too.
  game.wait(45 + 90 + 30);
  EXPECT_TRUE(boat->out);
  EXPECT_EQ(witness->notes.size(), 1U);
  EXPECT_EQ(game.heard("island_game/sound/dock_out/g1_dock_out"), 1);
}

TEST(IslandDock, ABoatDrawnWithoutASternMarkerIsWatchedByTheBoneThatItsRigNames) {
  BareGame game;
  World& world = game.world();
  // Takes the first boat whose facts name a stern bone, so the test is not tied to one boat's key.
  const auto named = std::ranges::find_if(world.state<IslandBoats>().entries(), [](const VehicleEntry& boat) {
    return boat.text("island.stern").has_value();
  });
  // The entry is dereferenced next, which needs a boat to have been found.
  ASSERT_NE(named, world.state<IslandBoats>().entries().end()) << "a boat whose rig names its stern";
  const std::string key = boat_key(named->name);
  // The lift is drawn without a stern marker, and with no bone behind its middle that the watch could choose itself.
  const auto drawn = island_create_obj_sprite(world, "spr_watched", DockLift::skeleton, {0, 288});
  const double right = 1000;
  // Shifts the drawing so that its deck bone stands at 1300, which is 300 beyond the right edge at
  // 1000.
  drawn->pos.x += right + 300 - drawn->bone_pos("deck").x;
  EXPECT_FALSE(SternWatch(key).beyond(*drawn, right)) << "its rig names a bone that this drawing lacks";
  // Now the rig names a bone that the drawing has, and the same position counts as beyond.
  world.state<IslandBoats>().find(named->name)->facts.insert_or_assign("island.stern", std::string("deck"));
  EXPECT_TRUE(SternWatch(key).beyond(*drawn, right));
  // One step back puts the bone at 1299, which is too near; the limit of 300 is itself included.
  drawn->pos.x -= 1;
  EXPECT_FALSE(SternWatch(key).beyond(*drawn, right));
  EXPECT_FALSE(SternWatch("g0").beyond(*drawn, right + 1)) << "a key that no boat has";
}

TEST(IslandDock, ABoatWithoutItsArtIsOutAsSoonAsItsLiftSinks) {
  BareGame game;
  World& world = game.world();
  const auto witness = world.create<Witness>();
  // An empty sprite stands for missing art. No frame runs between sink and the checks, so the boat
  // has to report at once instead of waiting for a swim that cannot be seen.
  const auto boat = world.create<DockBoat>({512, 288}, 0, Sprite(), "g2", "g2", witness->note("out"));
  boat->sink();
  EXPECT_TRUE(boat->out);
  EXPECT_EQ(witness->notes.size(), 1U);
}

TEST(IslandDock, TheDoubleDocksLiftsShowWhileRaisedAndSinkWhollyUnderTheSea) {
  BareGame game;
  World& world = game.world();
  const DockLift::Fade fade;
  for (const Stage at : every_stage()) {
    if (!island_has_double_puzzle(world, at.island, at.stage)) continue;
    // double_puzzle_boats reads the stage from this state, so it has to be set first.
    world.state<IslandPosition>() = {at.island, at.stage};
    for (const DoubleBoat& boat : double_puzzle_boats(world)) {
      SCOPED_TRACE(testing::Message() << at.island << "_" << at.stage << " " << boat.name << " x" << boat.scale);
      const auto lift = world.create<DockLift>(boat.pos + Vec2{boat.lift_offset, 0}, 0);
      lift->set_sprite(loadSprite(world, DockLift::skeleton));
      lift->scale = both(boat.scale);
      lift->fade = fade;
      // The line at which the lift fades out, measured down from the lift's position; smaller
      // heights are higher on the screen.
      const double sea = lift->pos.y + fade.below;
      EXPECT_LT(lift->box().top, sea - fade.soft) << "its deck shows while raised";
      lift->sink();
      // The lift has finished sinking when its idle animation without the deck begins, and its box
      // is measured after that.
      game.wait_until([&] { return lift->figure.animation() == "idle_nolift"; }, 200, "the lift down");
      EXPECT_GE(lift->box().top, sea) << "nothing of it is left above the sea";
      // The stages share one world, so each lift is removed before the next is made.
      lift->destroy();
    }
  }
}

TEST(IslandDock, EachOutlineAndItsSlotsStandOnItsOwnBoatsLiftAndTheBackBoatClearOfTheBar) {
  // This bare game serves to tell which stages are double; each of those is then played in a game
  // of its own.
  BareGame stages;
  for (const Stage at : every_stage()) {
    if (!island_has_double_puzzle(stages.world(), at.island, at.stage)) continue;
    SCOPED_TRACE(testing::Message() << at.island << "_" << at.stage);
    Driver game = island_game();
    tutorials_done(game);
    game.go_to(island_rm_gm_double_puzzle, at.island, at.stage);
    const Ref<DockPuzzle> dock = puzzle(game);
    // The checks below take a front and a back boat, which need both to be there.
    ASSERT_EQ(dock->boats.size(), 2U);
    for (const auto& boat : dock->boats) {
      // The back one behind the middle pier and the front boat, as the boat will stand.
      ASSERT_EQ(boat.lift->outlines.size(), 1U);
      EXPECT_EQ(boat.lift->outlines.front().at, boat.contour_centre);
    }
    const DockPuzzle::Boat& front = dock->boats.front();
    const DockPuzzle::Boat& back = dock->boats.back();
    // Where the two overlap, the front boat's outline hides the back boat's slots, and the back boat, a shade darker,
    // reads as a boat of its own.
    for (const DockPuzzle::Entry& entry : dock->el_ds) {
      const DockPuzzle::Boat& own = dock->boats.at(static_cast<std::size_t>(entry.boat));
      // A smaller depth is nearer. From near to far the order has to be the front lift, the back
      // boat's slots and the back lift, so that each slot shows on its own outline and the front
      // outline covers what lies behind it.
      EXPECT_LT(entry.slot->depth, own.lift->depth) << "slot " << entry.row.ind << " of " << own.name;
      if (&own == &back) {
        EXPECT_GT(entry.slot->depth, front.lift->depth) << "slot " << entry.row.ind;
      }
      EXPECT_EQ(entry.slot->tint, own.lift->outlines.front().tint);
    }
    // Adds the three channels as a plain measure of brightness, enough to tell the darker outline
    // from the lighter.
    const auto lightness = [](Colour colour) { return int{colour.red} + colour.green + colour.blue; };
    EXPECT_LT(lightness(back.lift->outlines.front().tint), lightness(front.lift->outlines.front().tint));
    // The bar takes the left of the view, so a boat reaching into that width would stand under the
    // waiting parts.
    EXPECT_GE(back.boat->box().left, game.world().state<Screen>().view().left + DockPuzzle::bar_width) << back.name;
  }
}

// The editors.

constexpr std::string_view boat_rig = R"({
  "vehicle": {
    "pieces": [{"groups": "crane", "offset": [221, -16], "depth": 1}, {"groups": "hull"}],
    "double": [{"groups": "top"}, {"groups": "hull", "depth": 2}]
  }
})";

TEST(IslandLayoutEditor, RewritesThePlacesOfTheKeysOwnPuzzleAndNoOther) {
  const std::vector<LayoutRow> rows{{0, {10, -20}, 2}, {1, {0, 30}, 3}};
  // An empty suffix picks the list called pieces. Row 0 replaces the crane's numbers, and row 1
  // adds an offset and a depth to the hull, which had neither.
  const RigRows plain = rig_with_rows(boat_rig, "", rows);
  ASSERT_EQ(plain.error, "");
  EXPECT_THAT(
      plain.text,
      HasSubstr(
          R"({"groups": "crane", "offset": [10, -20], "depth": 2}, {"groups": "hull", "offset": [0, 30], "depth": 3}],
    "double": [{"groups": "top"}, {"groups": "hull", "depth": 2}])"));
  // The suffix _double picks the other list and has to leave pieces as it was, character for
  // character.
  const RigRows paired = rig_with_rows(boat_rig, "_double", rows);
  ASSERT_EQ(paired.error, "");
  EXPECT_THAT(paired.text,
              HasSubstr(R"("pieces": [{"groups": "crane", "offset": [221, -16], "depth": 1}, {"groups": "hull"}])"));
  EXPECT_THAT(paired.text, HasSubstr(R"("double": [{"groups": "top", "offset": [10, -20], "depth": 2})"));
  // An unknown suffix and a rig without the asked list each give an error text, which the editor
  // can show in place of a result.
  EXPECT_EQ(rig_with_rows(boat_rig, "_scenario", rows).error, "no rig holds a layout for the suffix _scenario");
  EXPECT_EQ(rig_with_rows(R"({"vehicle": {"pieces": []}})", "_double", rows).error, "the rig has no double puzzle");
}

TEST(IslandLayoutEditor, AStageIsPutBeforeTheOthersEndOrInPlaceOfItsRowAndABadTableIsLeftAlone) {
  const std::string table = R"({"placements": {"0_2": [[1, 2, 0.5], [3, 4, 0.25]]}, "lifts": {"0_2": [5, 6]}})";
  // Stage 4_1 is not in the table yet, so it goes in after 0_2 in both parts.
  const TableRows added = table_with_stage(table, "4_1", {{{738, 340, 0.76}, {340, 265, 0.58}}}, {-140, 0});
  ASSERT_EQ(added.error, "");
  // Whole numbers are written plain and others with two decimals, so 0.5 comes back as 0.50 while
  // 338 would stay as it is.
  EXPECT_EQ(added.text, R"({
  "placements": {
    "0_2": [[1, 2, 0.50], [3, 4, 0.25]],
    "4_1": [[738, 340, 0.76], [340, 265, 0.58]]
  },
  "lifts": {
    "0_2": [5, 6],
    "4_1": [-140, 0]
  }
}
)");
  // Starts from the text just written, which also shows that the function can read its own layout.
  // The row of 0_2 changes where it stands, before 4_1.
  const TableRows replaced =
      table_with_stage(added.text, "0_2", {{{736.4, 386, 0.62}, {382, 249, 0.63}}}, {-69.93, 10.07});
  EXPECT_THAT(replaced.text, HasSubstr(R"("0_2": [[736.40, 386, 0.62], [382, 249, 0.63]],
    "4_1")"));
  EXPECT_THAT(replaced.text, HasSubstr(R"("0_2": [-69.93, 10.07])"));
  EXPECT_EQ(table_with_stage("[1, 2]", "0_2", {}, {}).error, "the table does not read as placements and lifts");
}

/// The first stage's puzzle, entered with Shift held.
Ref<DockPuzzle> enter_holding_shift(Driver& game) {
  game.world();
  // Shift has to be down while the room is entered, as that is when the puzzle chooses between
  // play and editing. It is released afterwards so that the later keys arrive without it.
  game.platform().input.key_down(Key::shift);
  game.go_to(island_rm_gm_puzzle, 0, 0);
  game.platform().input.key_up(Key::shift);
  game.wait();
  return puzzle(game);
}

/// The folder in the project of the boat of the first island's first stage, which the editor is entered with.
std::string first_boat_folder() {
  // Asks a world of its own for the boat's name, because the project folder has to be filled
  // before the game that uses it is launched.
  HeadlessPlatform host;
  World world{host.platform(), Rendering::never};
  return fmt::format("content/art/island_game/boats/{}/", island_get_trans_name(world, 0, 0));
}
std::string rig_path() { return first_boat_folder() + "boat.rig.json"; }

TEST(IslandLayoutEditor, WritesTheMovedPlacesIntoTheBoatsRigOnlyOnTheDevelopersBuild) {
  for (const Build build : {Build::desktop, Build::player}) {
    SCOPED_TRACE(build == Build::desktop ? "desktop" : "player");
    const TemporaryFolder project;
    WritableFolder sources(project.path());
    const std::string original =
        R"({"vehicle": {"pieces": [{"groups": "crane"}, {"groups": "cabin"}, {"groups": "hull"}]}})";
    // The rig is in place before the launch, so the editor finds a file to rewrite.
    ASSERT_TRUE(sources.write(rig_path(), original));
    Driver game = island_game({.build = build, .project = project.path()});
    const auto dock = enter_holding_shift(game);
    EXPECT_EQ(dock->dev_mode, build == Build::desktop);
    // The editor shows place markers instead of parts to drag, so parts exist in the player's
    // build alone.
    EXPECT_EQ(game.world().exists<IslandPart>(), build == Build::player);
    game.key(Key::f);
    if (build == Build::player) {
      EXPECT_EQ(sources.read(rig_path()).value(), original);
      continue;
    }
    // The test takes the first marker found to be row 0, the crane, and the saved text below
    // confirms it.
    const Ref<SinglePlaceMarker> crane = game.world().find<SinglePlaceMarker>();
    game.tap(crane->pos);
    // One press moves the place by 1, from 221 to 222, and the digit sets its depth to 3. The rig
    // written above has no offset, so the starting numbers come from the rows that the game holds
    // for the boat.
    game.key(Key::right);
    game.key(Key::digit_3);
    game.key(Key::f);
    EXPECT_THAT(sources.read(rig_path()).value(),
                HasSubstr(R"({"groups": "crane", "offset": [222, -16], "depth": 3})"));
    EXPECT_THAT(game.names(Happening::Type::toast), testing::Contains(HasSubstr("save puzzle: g1: [0, 222, -16, 3]")));
  }
}

TEST(IslandLayoutEditor, APlaceIsChosenByAPressAndOnlyTheChosenOneMovesOrTakesALayer) {
  BareGame game(bare_room, {.build = Build::desktop});
  World& world = game.world();
  const auto marker = [&](Vec2 at, char letter, const std::string& boat) {
    const auto made = world.create<DoublePlaceMarker>(at, 0, 0, letter, boat, loadSprite(world, slot_path(boat, 0)),
                                                      loadSprite(world, part_path(boat, 0)));
    // Both markers start on layer 1, so a layer that changes by mistake would show.
    made->set_depth_value(1);
    return made;
  };
  const auto front = marker({300, 300}, 'A', "g3");
  const auto back = marker({700, 300}, 'B', "g7");
  game.tap(front->pos);
  // Two presses to the right and one down take (300, 300) to (302, 301), and the digit sets the
  // layer to 4; the other marker has to ignore all four keys.
  for (const Key key : {Key::right, Key::right, Key::down, Key::digit_4}) game.key(key);
  EXPECT_EQ(front->pos, (Vec2{302, 301}));
  EXPECT_EQ(front->depth_value(), 4);
  EXPECT_EQ(front->tint, colours::red);
  EXPECT_EQ(back->pos, (Vec2{700, 300}));
  EXPECT_EQ(back->depth_value(), 1);
  // Choosing the second marker lets go of the first, which turns white again and keeps its place
  // when the next key comes.
  game.tap(back->pos);
  game.key(Key::left);
  EXPECT_FALSE(front->chosen());
  EXPECT_EQ(front->tint, colours::white);
  EXPECT_EQ(front->pos, (Vec2{302, 301}));
  EXPECT_EQ(back->pos, (Vec2{699, 300}));
}

TEST(IslandLayoutEditor, AFailedReadWritesNothingAndSaysSo) {
  const TemporaryFolder project;
  WritableFolder sources(project.path());
  // The boat's folder exists but holds no rig, so the editor's read has to fail.
  ASSERT_TRUE(sources.write(first_boat_folder() + "boat.svg", "<svg/>"));
  Driver game = island_game({.build = Build::desktop, .project = project.path()});
  enter_holding_shift(game);
  game.key(Key::f);
  // A failed read must not leave a new rig behind, as it would hold nothing of the boat's other
  // facts.
  EXPECT_FALSE(Folder(project.path()).exists(rig_path()));
  EXPECT_THAT(game.names(Happening::Type::toast),
              testing::Contains(HasSubstr("could not be read, and nothing was written")));
  // The message of success must stay away as well, or the developer would take the places for
  // saved.
  EXPECT_THAT(game.names(Happening::Type::toast), testing::Not(testing::Contains(HasSubstr("save puzzle"))));
}

}  // namespace
}  // namespace wf::island_puzzle
