/*
 * Plays the town puzzle through a simulated player that presses, drags and waits, and reads the
 * outcome from the objects in the game's world. A part starts at its place in the bar and ends
 * either placed on a slot or back in the bar, and the tests tell the two apart by its placed flag
 * and its position. The tutorial's hand places a part for good, while a later hint only shows the
 * move, so tests about hints first let the tutorial finish or place parts themselves.
 */
#include "games/puzzles/town/controller.hpp"
#include "games/town_games.hpp"

namespace wf::puzzles {
namespace {

constexpr int reward = 10;  // for a new player, whose two workshops are swapped
constexpr int idle_wait = 5 * 30 + 5;

int free_slots(Driver& game) { return game.world().count<TownSlot>(); }

// Callers repeat this while top_part still finds something, so a part that has gone in must no
// longer be the top one.
Ref<TownPart> place_top_part(Driver& game) {
  const Ref<TownPart> part = top_part(game.world()).as<TownPart>();
  game.drag(part->pos, part->first_slot()->pos);
  game.wait(5);
  EXPECT_TRUE(part->placed);
  return part;
}

TEST(TownPuzzle, EveryVehicleIsBuiltAndPaidForOnce) { expect_every_vehicle_wins(rm_puzzle, reward); }

TEST(TownPuzzle, IsReachedFromTheTown) {
  Driver game;
  game.visit(rm_puzzle);
  expect_win(game, reward);
}

TEST(TownPuzzle, PauseWorksInEveryPhase) {
  const Moment moments[] = {
      [](Driver& game) { game.await<obj_drag_hand>(); },
      [](Driver& game) {
        game.down(top_part(game.world())->pos);
        game.glide({250, 200});
      },
      [](Driver& game) {
        while (top_part(game.world())) place_top_part(game);
        game.wait(15);
      },
      [](Driver& game) {
        while (top_part(game.world())) place_top_part(game);
        game.wait_until([&] { return game.world().find<LiftedVehicle>()->driving_off(); });
      },
  };
  expect_pause_works(rm_puzzle, reward, moments);
}

TEST(TownPuzzle, SurvivesAMonkey) { expect_survives_monkey(rm_puzzle, reward); }

TEST(TownPuzzle, IsWonWithAnEmptyPose) { expect_won_with_an_empty_pose(rm_puzzle, reward); }

TEST(TownPuzzle, TheTutorialPlacesOnePartAndHintsOnlyShow) {
  Driver game;
  game.go_to(rm_puzzle, vehicles::dumper);
  const auto taught = watch_hand(game, idle_wait).as<TownPart>();
  EXPECT_TRUE(taught->placed);
  EXPECT_TRUE(setting(game, keys::puzzle_tutorial));

  for (int hint = 0; hint < 2; ++hint) {
    const auto shown = watch_hand(game, idle_wait).as<TownPart>();
    EXPECT_EQ(shown->pos, shown->bar_place);
    EXPECT_EQ(free_slots(game), 5);
  }
  place_top_part(game);
  // The restart shows that the finished tutorial is remembered: the same vehicle is opened again,
  // and this time the first hand leaves its part unplaced.
  game.restart();
  game.go_to(rm_puzzle, vehicles::dumper);
  EXPECT_FALSE(watch_hand(game, 2 * idle_wait).as<TownPart>()->placed);
}

TEST(TownPuzzle, ATutorialThatFindsAPartHeldComesSoonAfterItsReturn) {
  Driver game;
  game.go_to(rm_puzzle, vehicles::dumper);
  const Ref<TownPart> part = top_part(game.world()).as<TownPart>();
  game.down(part->pos);
  game.world().find<TownPuzzleHints>()->start_tutorial();
  game.up();
  // The hand must still be absent 15 frames after the release, yet the watch that follows is given
  // only 10.
  game.wait(15);
  EXPECT_FALSE(game.world().exists<obj_drag_hand>());
  EXPECT_EQ(watch_hand(game, 10), part);
  EXPECT_TRUE(part->placed);
}

TEST(TownPuzzle, AGrabSendsAHintedPartBackButLeavesAPlacedOne) {
  Driver game;
  game.go_to(rm_puzzle, vehicles::dumper);
  const Ref<TownPart> taught = top_part(game.world()).as<TownPart>();
  const Vec2 slot = taught->first_slot()->pos;
  game.wait_until([&] { return taught->placed; });
  game.wait(3);
  ASSERT_TRUE(game.world().exists<obj_drag_hand>());
  const Ref<TownPart> hinted = top_part(game.world()).as<TownPart>();
  game.tap(hinted->pos);
  EXPECT_EQ(taught->pos, slot);

  game.wait_until([&] { return hinted->pos.x > 200; }, 2 * idle_wait);
  // The press lands 160 below the part's place, not on the hinted part itself, and the return is
  // checked at once, with no frames in between.
  game.down(hinted->bar_place + Vec2{0, 160});
  EXPECT_EQ(hinted->pos, hinted->bar_place);
}

TEST(TownPuzzle, HintsGoOnAfterTheBarsLowestPartIsPlaced) {
  Driver game;
  game.go_to(rm_puzzle, vehicles::flatbed_truck);
  while (free_slots(game) > 2) place_top_part(game);
  Ref<TownPart> lowest;
  // Each pass overwrites the one before, so the final part in the world's order is the one kept.
  for (TownPart& part : game.world().all<TownPart>()) lowest = &part;
  game.drag(lowest->pos, lowest->first_slot()->pos);
  EXPECT_EQ(watch_hand(game, idle_wait), top_part(game.world()));
}

TEST(TownPuzzle, APartIsPulledInOrSnapsOrFliesBackByItsDistance) {
  struct Case {
    double away;
    bool pulled_in;
    bool placed;
  };
  // At 115 the part is drawn in while still held; at 145 it is left alone until the release and
  // then snaps in; at 155 it returns to the bar. The pull therefore ends somewhere between 115 and
  // 145, and the snap between 145 and 155.
  for (const Case drop : {Case{115, true, true}, Case{145, false, true}, Case{155, false, false}}) {
    SCOPED_TRACE(drop.away);
    Driver game;
    game.go_to(rm_puzzle, vehicles::dumper);
    constexpr int tipper = 5;
    while (top_part(game.world())->ind != tipper) place_top_part(game);
    const Ref<TownPart> part = top_part(game.world()).as<TownPart>();
    game.down(part->pos);
    game.move(part->first_slot()->pos - Vec2{drop.away, 0});
    EXPECT_EQ(part->busy, drop.pulled_in);
    game.up();
    game.wait(5);
    EXPECT_EQ(part->placed, drop.placed);
    EXPECT_EQ(part->pos == part->bar_place, !drop.placed);
    EXPECT_EQ(game.heard("gc_drag_fail"), drop.placed ? 0 : 1);
  }
}

TEST(TownPuzzle, AHeldPartStaysInViewAndClearOfTheBanner) {
  Launch launch;
  launch.services.ads = ServiceSettings::Ads::demo;
  on_every_screen(
      [](Driver& game) {
        const Screen& screen = game.world().state<Screen>();
        game.wait_until([&] { return screen.banner_endX > 215; }, 600, "a banner");
        game.go_to(rm_puzzle, vehicles::dumper);
        const Ref<TownPart> part = top_part(game.world()).as<TownPart>();
        game.down(part->pos);
        // This point is left of the banner's right end, which passed 215 above, so only the limit
        // on the part's top keeps it from lying under the banner.
        game.move(screen.view().top_left() + Vec2{215, 0});
        EXPECT_NEAR(part->box().top, screen.view_y + screen.banner_endY, 1);
        game.move(screen.view().bottom_right());
        EXPECT_NEAR(distance(part->box().bottom_right(), screen.view().bottom_right()), 0, 1.5);
      },
      launch);
}

TEST(TownPuzzle, APartHiddenBelowTheBarCannotBeTaken) {
  Driver game({.size = screens::tablet});
  game.go_to(rm_puzzle, vehicles::dumper);
  game.down({85, game.world().camera.bottom - 5});
  EXPECT_FALSE(any_part_held(game.world()));
}

}  // namespace
}  // namespace wf::puzzles
