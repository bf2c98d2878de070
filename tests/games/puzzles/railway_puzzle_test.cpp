/*
 * Plays the railway puzzle through a Driver, with real touches and frames, and checks what can be
 * seen, heard and saved. A test takes the top part from hinted_part and its piece from target_of,
 * moves the part, and waits for rest before judging. A Ref to a part turns empty once the part has
 * gone into its piece, and many checks rely on that. Tests that want no tutor call first_run_done
 * before entering the room; those about the tutor's hand leave it out.
 */
#include <nlohmann/json.hpp>

#include "campaigns/railway/walking_driver.hpp"
#include "games/puzzles/railway/auto_hand.hpp"
#include "games/puzzles/railway_fixture.hpp"
#include "games/town_games.hpp"

namespace wf::railway_puzzle {
namespace {

constexpr int hub_building = 6;
constexpr int locomotive_stage = 12;  // the metro's locomotive, whose two bogies are alike

constexpr std::string_view drag_fail = "trains_game/sounds/gc_drag_fail";
constexpr std::string_view driver_cabin = "trains_game/sounds/bld_london/gc_driver_cabin";

// GoogleTest wants unique names of letters, digits and underscores. Building and stage keep them
// unique even if a vehicle comes up twice, as in b6_s12_ followed by the vehicle.
std::string name_of(const testing::TestParamInfo<Stage>& info) {
  return fmt::format("b{}_s{}_{}", info.param.building, info.param.stage, info.param.vehicle);
}

class EveryStage : public testing::TestWithParam<Stage> {};

TEST_P(EveryStage, IsWonOnEveryScreenAndLeadsWhereTheRouterChooses) {
  const Stage& at = GetParam();
  // Depends on the baked assets, so a stage starts being tested as soon as its pictures are there.
  if (!is_drawn(at.vehicle)) GTEST_SKIP() << at.vehicle << " is not drawn yet";
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    // A new game for each screen, so that the counts of sounds heard start from nothing.
    Driver game = railway_game({.size = size});
    game.go_to(rm_game_puzzle, at.building, at.stage);
    const final_train::TrainSet* train = final_train::train_set(game.world(), at.vehicle);
    std::vector<std::string> engines;
    if (train) {
      // A train has one engine sound per step, numbered from 1: with three steps, str_snd followed
      // by 1, 2 and 3. Any other vehicle has a single one.
      for (int step = 1; step <= train->steps(); ++step) {
        engines.push_back(fmt::format("trains_game/sounds/{}{}", train->str_snd, step));
      }
    } else {
      engines.push_back(engine_of(game, at.vehicle));
    }
    // Asked before playing, because winning moves the game on and the router's answer belongs to
    // the stage being played.
    const std::optional<RoomId> next = next_room_trains(game.world());
    game.play();  // which fails unless it ends in the router's room
    EXPECT_EQ(game.room(), next->name);
    for (const std::string& engine : engines) EXPECT_EQ(game.heard(engine), 1) << engine;
    const bool has_driver = !train && get_pzl_vodila(game.world(), at.vehicle, {});
    EXPECT_EQ(game.heard(driver_cabin), has_driver ? 1 : 0);
    EXPECT_TRUE(game.get("trains_data.json").is_object());
    expect_clean(game);
  }
}

INSTANTIATE_TEST_SUITE_P(Railway, EveryStage, testing::ValuesIn(every_stage()), name_of);

// The suite above takes whatever the table holds, so a stage lost from it would go unnoticed
// without this count.
TEST(RailwayPuzzle, TheStationsHaveNinetySevenStages) { EXPECT_EQ(every_stage().size(), 97); }

TEST(RailwayPuzzle, AVehicleWhoseRigSaysSoNeverOffersThatPartFirst) {
  Driver game = railway_game();
  first_run_done(game);
  // Guards against an empty pass: if no vehicle had the setting, the loop would check nothing.
  bool some = false;
  for (const VehicleEntry& vehicle : game.world().state<RailwayVehicles>().entries()) {
    const auto not_first = vehicle.number("puzzle.not_first");
    if (!not_first) continue;
    SCOPED_TRACE(vehicle.name);
    some = true;
    const auto stage = find_railway_stage(game.world(), rm_game_puzzle, vehicle.name);
    // The stage is dereferenced below, so a vehicle that is in no stage ends the test here.
    ASSERT_TRUE(stage);
    // Each entry shuffles the bar again: in twenty, the part would otherwise come first about three times.
    for (int entry = 0; entry < 20; ++entry) {
      game.go_to(rm_game_puzzle, stage->first, stage->second);
      ASSERT_TRUE(puzzle(game)->hinted_part());
      EXPECT_NE(puzzle(game)->hinted_part()->ind, static_cast<int>(*not_first));
    }
  }
  EXPECT_TRUE(some) << "a rig that says so is read";
}

TEST(RailwayPuzzle, APartLetGoWithin80PxOfItsPieceGoesInAndOtherwiseFliesBack) {
  // The reach is a strict bound: 79 goes in, exactly 80 does not.
  for (const double away : {79.0, 80.0}) {
    SCOPED_TRACE(away);
    Driver game = railway_game();
    first_run_done(game);
    game.go_to(rm_game_puzzle, hub_building, locomotive_stage);
    const Ref<VehiclePart> part = puzzle(game)->hinted_part();
    const Ref<ContourPiece> piece = puzzle(game)->target_of(*part);
    // Copied now, since the part no longer exists afterwards if it goes in.
    const Vec2 bar_place = part->bar_place;
    game.down(part->pos);
    // The offset is purely vertical, so the distance from the piece is exactly the number under
    // test.
    game.glide(piece->pos + Vec2{0, away});
    game.up();
    await_rest(game);
    const bool in = away < 80;
    EXPECT_EQ(piece->placed(), in);
    EXPECT_EQ(static_cast<bool>(part), !in);
    if (!in) {
      EXPECT_EQ(part->pos, bar_place);
    }
    EXPECT_EQ(game.heard(drag_fail), in ? 0 : 1);
  }
}

TEST(RailwayPuzzle, ADropWithinReachOfTwoFreePiecesOfItsKindTakesTheLaterOne) {
  Driver game = railway_game();
  first_run_done(game);
  game.go_to(rm_game_puzzle, hub_building, locomotive_stage);
  // The loop places other parts until a bogie is on top, and stops before placing it, so both
  // bogie pieces are still free.
  constexpr int bogie = 0;
  while (puzzle(game)->hinted_part()->ind != bogie) place_top_part(game);
  std::vector<Ref<ContourPiece>> bogies;
  for (ContourPiece& piece : game.world().all<ContourPiece>()) {
    if (piece.ind == bogie) bogies.emplace_back(&piece);
  }
  ASSERT_EQ(bogies.size(), 2);
  bogies[1]->pos = bogies[0]->pos + Vec2{100, 0};  // as near as some vehicles' twin pieces lie
  const Ref<VehiclePart> part = puzzle(game)->hinted_part();
  // The drop lies 45 px from the first piece and 55 px from the second, both within 80. The second
  // wins although it is farther, so order decides here and not distance.
  game.drag(part->pos, bogies[0]->pos + Vec2{45, 0});
  await_rest(game);
  EXPECT_FALSE(bogies[0]->placed());
  EXPECT_TRUE(bogies[1]->placed());
}

TEST(RailwayPuzzle, AHeldPartIsDrawnInFrontOfEveryPieceAndTheVehicleAndGoesBackBehindThem) {
  Driver game = railway_game();
  first_run_done(game);
  game.go_to(rm_game_puzzle, hub_building, locomotive_stage);
  const Ref<VehiclePart> part = puzzle(game)->hinted_part();
  const double in_the_bar = part->depth;
  game.down(part->pos);
  game.glide({600, 250});
  // A smaller depth is nearer to the viewer, so the held part must be below every piece's value.
  for (const ContourPiece& piece : game.world().all<ContourPiece>()) EXPECT_LT(part->depth, piece.depth);
  EXPECT_LT(part->depth, puzzle(game)->vehicle->depth);
  game.up();
  await_rest(game);
  EXPECT_EQ(part->depth, in_the_bar);
}

TEST(RailwayPuzzle, AHeldPartStaysInTheViewAndNeverLeftOfItsPlaceInTheBar) {
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game = railway_game({.size = size});
    first_run_done(game);
    game.go_to(rm_game_puzzle, hub_building, locomotive_stage);
    const Rect view = game.world().state<Screen>().view();
    const Ref<VehiclePart> part = puzzle(game)->hinted_part();
    game.down(part->pos);
    game.glide(view.top_left());
    // The finger goes to the view's corner, but x stops at the part's own place in the bar.
    EXPECT_EQ(part->pos.x, part->bar_place.x);
    game.glide(view.bottom_right());
    const Vec2 half = part->sprite().size() / 2;  // at its full size, so far from the bar
    // The part's centre stops half its size and 10 px short of the edge: with a right edge of 1280
    // and a part 200 wide, at 1170.
    EXPECT_NEAR(part->pos.x, view.right - half.x - 10, 0.01);
    EXPECT_NEAR(part->pos.y, view.bottom - half.y - 10, 0.01);
    game.glide({view.centre().x, view.top});
    EXPECT_NEAR(part->pos.y, view.top + half.y + 10, 0.01);
  }
}

TEST(RailwayPuzzle, APartInTheBarIsWhollyInViewOrUnseenUntilTheBarClosesUpToIt) {
  constexpr int crane_stage = 7;  // of building 0, whose crane truck has seven parts: more than a bar shows
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game = railway_game({.size = size});
    first_run_done(game);
    game.go_to(rm_game_puzzle, 0, crane_stage);
    const double bottom = game.world().state<Screen>().view().bottom;
    bool some_unseen = false;
    while (game.world().exists<VehiclePart>()) {
      // While the bar closes up, parts are between places, so visibility is judged only at rest.
      await_rest(game);
      for (const VehiclePart& part : game.world().all<VehiclePart>()) {
        EXPECT_EQ(part.visible, part.box().bottom < bottom) << part.bar_place.y;
        // A part that is not shown must not take touches either.
        EXPECT_EQ(part.mt_enable, part.visible);
        some_unseen = some_unseen || !part.visible;
      }
      place_top_part(game);
    }
    // Without this the test would also pass if the whole bar fitted on the screen.
    EXPECT_TRUE(some_unseen);
  }
}

TEST(RailwayPuzzle, WhenTheGameBeganWithAdsAPartKeepsClearOfTheBannersCorner) {
  Driver game = railway_game({.services = {.ads = ServiceSettings::Ads::demo}});
  first_run_done(game);
  game.go_to(rm_game_puzzle, hub_building, locomotive_stage);
  const Rect banner = get_banner_square(game.world());
  const Ref<VehiclePart> part = puzzle(game)->hinted_part();
  game.down(part->pos);
  // The finger goes inside the banner, 60 px from its right edge, where the part would cover it if
  // it simply followed.
  game.glide({banner.right - 60, banner.top});
  // Near the bar the part is drawn smaller, so its half height has to be taken at the bar's scale.
  const double half_height = part->sprite().height() * part->bar_scale() / 2;
  EXPECT_GE(part->pos.y - half_height, banner.bottom + 10 - 0.01);
  game.up();
}

/// The longest opening line, in frames: no line lasts over five seconds.
constexpr int longest_line_frames = 150;

TEST(RailwayPuzzle, OnAFirstRunAHandPutsTheTopPartInAndVoicedHintsFollow) {
  Driver game = railway_game();
  game.go_to(rm_game_puzzle, hub_building, locomotive_stage);
  // Taken before the hand comes, because the hand must choose this same top part.
  const Ref<VehiclePart> shown = puzzle(game)->hinted_part();
  const Ref<ContourPiece> piece = puzzle(game)->target_of(*shown);
  // The hand comes once the opening line has been spoken.
  const auto hand = game.await<PartPlacingHand>(longest_line_frames);
  EXPECT_EQ(hand->id_item, shown);
  game.wait_until([&] { return piece->placed(); }, 300, "the part in its piece");
  EXPECT_FALSE(shown);
  // The part placed by the hand counts as the first of the run.
  EXPECT_EQ(puzzle(game)->event_user_runs, 1);

  // Three seconds later, a hint that only shows the way.
  const std::int64_t placed = game.frame();
  const auto hint = game.await<obj_hand_tr>(4 * 30);
  // PartPlacingHand is a kind of obj_hand_tr, so awaiting the latter could find either; the empty
  // cast shows that this one carries nothing.
  EXPECT_FALSE(hint.as<PartPlacingHand>());
  // Three seconds at 30 frames a second are 90 frames, with 3 allowed for the order of steps
  // within a frame.
  EXPECT_NEAR(static_cast<double>(game.frame() - placed), 90, 3);
  EXPECT_TRUE(game.world().state<TrainsData>().first_run(RailwayGame::puzzle));

  // The second part placed ends the first run for good.
  place_top_part(game);
  // Entry 0 of the saved list is the puzzle's flag, the same one that first_run_done clears.
  EXPECT_EQ(game.get("trains_data.json").at("first_run_tutor").at(0), false);
  game.play();
  game.restart();
  game.go_to(rm_game_puzzle, hub_building, locomotive_stage);
  // Nine seconds outlast the opening line of at most five, so a tutor's hand would have appeared
  // by now.
  game.wait(9 * 30);
  EXPECT_FALSE(game.world().exists<PartPlacingHand>());
}

TEST(RailwayPuzzle, LaterRunsShowASilentHintAfterEightSecondsWithoutARelease) {
  Driver game = railway_game();
  first_run_done(game);
  game.go_to(rm_game_puzzle, hub_building, locomotive_stage);
  game.wait(5 * 30);
  // The tap comes 5 seconds in. The wait must start again from it: 240 frames from the release,
  // not from the entry.
  game.tap({600, 560});  // a release anywhere puts the hint off
  const std::int64_t released = game.frame();
  const Ref<VehiclePart> top = puzzle(game)->hinted_part();
  const auto hint = game.await<obj_hand_tr>(9 * 30);
  EXPECT_NEAR(static_cast<double>(game.frame() - released), 8 * 30, 2);
  EXPECT_FALSE(hint.as<PartPlacingHand>());
  // The hint starts on the top part and points at that part's own piece, so it shows a move that
  // would succeed.
  EXPECT_EQ(hint->pos, top->pos);
  EXPECT_EQ(hint->target, puzzle(game)->target_of(*top)->pos);
}

/// On a first run, the tutor's hand on its way with the first part.
Ref<PartPlacingHand> await_hand_under_way(Driver& game) {
  game.go_to(rm_game_puzzle, hub_building, locomotive_stage);
  const auto hand = game.await<PartPlacingHand>(longest_line_frames);
  const Ref<VehiclePart> carried = hand->id_item;
  // At 60 px right of its place the part has clearly left the bar but is not yet in its piece.
  game.wait_until([&] { return carried->pos.x > carried->bar_place.x + 60; }, 200, "the hand under way");
  return hand;
}

TEST(RailwayPuzzle, AFingerTakesOverThePartThatTheHandCarries) {
  Driver game = railway_game();
  const auto hand = await_hand_under_way(game);
  const Ref<VehiclePart> carried = hand->id_item;
  game.down(carried->pos);
  // Checked straight after the touch: the hand must be gone before the finger moves, or both would
  // steer the part.
  EXPECT_FALSE(game.world().exists<obj_hand_tr>());
  game.glide({640, 300});
  // The part's centre lies right under the finger.
  EXPECT_EQ(carried->pos, (Vec2{640, 300}));
  game.up();
  await_rest(game);
  EXPECT_EQ(carried->pos, carried->bar_place);
}

TEST(RailwayPuzzle, TouchingAnotherPartSendsTheCarriedOneHomeAndTakesThatOne) {
  Driver game = railway_game();
  const auto hand = await_hand_under_way(game);
  const Ref<VehiclePart> carried = hand->id_item;
  Ref<VehiclePart> other;
  for (VehiclePart& part : game.world().all<VehiclePart>()) {
    // Parts below the view take no touches, so they are passed over. The last one that fits is
    // kept.
    if (&part != carried.get() && game.world().state<Screen>().view().contains(part.pos)) other = &part;
  }
  game.down(other->pos);
  EXPECT_FALSE(hand);
  EXPECT_FALSE(carried->md);
  // No wait comes before this check: the carried part is back in its place as soon as the touch is
  // handled, while the other is already held.
  EXPECT_EQ(carried->pos, carried->bar_place);
  EXPECT_TRUE(other->md);
  game.up();
}

/// Holds the top part half-way to its piece, or just short of it.
Ref<VehiclePart> hold_top_part(Driver& game, bool near_its_piece) {
  game.go_to(rm_game_puzzle, hub_building, locomotive_stage);
  const Ref<VehiclePart> part = puzzle(game)->hinted_part();
  const Vec2 piece = puzzle(game)->target_of(*part)->pos;
  game.down(part->pos);
  // At 40 px from the piece a release puts the part in, since the reach is 80; half-way, the
  // release sends it back to the bar.
  game.glide(near_its_piece ? piece + Vec2{0, 40} : lerp(part->pos, piece, 0.5));
  return part;
}

// Each case leaves the pause in three ways, one after another in the same game: back, retry and
// home. The part is held anew before each pause.
TEST(RailwayPuzzle, PausedWhileAPartIsHeldItGoesOnRestartsOrGoesHome) {
  struct Case {
    bool near_its_piece;
    bool by_button;
  };
  for (const Case moment : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(moment.near_its_piece);
    Driver game = railway_game();
    first_run_done(game);
    const Ref<VehiclePart> part = hold_top_part(game, moment.near_its_piece);
    pause_and_choose<obj_pBack>(game, rm_game_puzzle, moment.by_button ? Pausing::by_button : Pausing::by_key);
    await_rest(game);
    EXPECT_EQ(static_cast<bool>(part), !moment.near_its_piece) << "it goes in, or back to the bar";
    // Pausing is not a failed drag, so even a part that goes home makes no fail sound.
    EXPECT_EQ(game.heard(drag_fail), 0);
    // Playing to the end shows that the interrupted drag left the puzzle winnable.
    game.play();

    game.restart();
    hold_top_part(game, moment.near_its_piece);
    pause_and_choose<obj_pRetry>(game, rm_game_puzzle);
    // All six of the locomotive's parts are there again, the held one included.
    EXPECT_EQ(game.world().count<VehiclePart>(), 6);
    EXPECT_FALSE(any_part_held(game.world()));
    game.play();

    game.restart();
    hold_top_part(game, moment.near_its_piece);
    pause_and_choose<obj_pHome>(game, rm_main_menu);
    expect_clean(game);
  }
}

TEST(RailwayPuzzle, SurvivesAMonkeyAndCanStillBeWon) {
  constexpr int burst = 50;
  for (const int stage : {locomotive_stage, 14}) {
    SCOPED_TRACE(stage);
    // The seed is the stage number, so a failing run can be repeated.
    Driver game = railway_game({.seed = static_cast<std::uint64_t>(stage)});
    game.go_to(rm_game_puzzle, hub_building, stage);
    // 2000 frames in bursts of 50 make 40 rounds. After each one the game is brought back to the
    // puzzle, since the random touches may have paused it or left the room.
    for (int frames = 0; frames < 2000; frames += burst) {
      game.monkey(burst);
      game.wait_until([&] { return game.settled(); });
      if (game.in_room(rm_pause)) game.key(Key::back);
      game.wait_until([&] { return game.settled(); });
      if (!game.in_room(rm_game_puzzle)) game.go_to(rm_game_puzzle, hub_building, stage);
    }
    game.play();
    EXPECT_NE(game.room(), "rm_game_puzzle");
    expect_clean(game);
  }
}

TEST(RailwayPuzzle, AGameOfTheChainThatTheBuildLacksIsPassedOverToTown) {
  Driver game;
  const Stage at = every_stage().front();
  game.go_to(rm_game_puzzle, at.building, at.stage);
  // The router is asked while the room still exists, which tells the test which one to remove.
  const RoomId next = next_room_trains(game.world()).value();
  game.world().remove_room(next);  // a build that has not got that game
  // Here play is expected to throw, because the game ends in the main menu and not in the room the
  // router chose. The throw comes after the move, so the state can still be checked below.
  EXPECT_THAT([&] { game.play(); }, testing::ThrowsMessage<DriveError>(testing::HasSubstr("went on to rm_main_menu")));
  EXPECT_TRUE(game.in_room(rm_main_menu));
  EXPECT_FALSE(game.world().state<TownVisit>().cur_menu_event) << "the event was paid for";
  expect_clean(game);
}

}  // namespace
}  // namespace wf::railway_puzzle
