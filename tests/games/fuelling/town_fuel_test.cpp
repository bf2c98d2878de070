/*
 * Plays the town's fuelling room through a Driver that touches the screen as a child would, and
 * reads the results from the room's live objects, the settings and the sounds heard. The helpers
 * look the control object up anew on each call, so they need the room to be open and stay right
 * after it is entered again. A round runs from docking the right nozzle at the tank to pressing
 * the pump's button whenever it is ready. The tutorial does some of this by itself, so tests of
 * plain play switch it off before they enter.
 */
#include "drive/backstage.hpp"
#include "games/fuelling/fuel_colours.hpp"
#include "games/fuelling/town/controller.hpp"
#include "games/town_games.hpp"

namespace wf::fuelling {
namespace {

constexpr int reward = 5;
constexpr int idle_wait = 5 * 30 + 5;

obj_g3_control& fuel(Driver& game) { return *game.world().find<obj_g3_control>(); }

void enter_as_old_hand(Driver& game) {
  game.put("setting.json", "fuel_tutorial", "false");
  game.go_to(rm_g3_fueling, vehicles::dumper);
}

// Takes the first nozzle that is not the right one. If the control has no right nozzle, that is
// simply the first in the room, which the test with no vehicle relies on.
Ref<obj_g3_gun> wrong_nozzle(Driver& game) {
  for (obj_g3_gun& nozzle : game.world().all<obj_g3_gun>()) {
    if (fuel(game).right_nozzle != &nozzle) return &nozzle;
  }
  return {};
}

/// Lets go with the spout's end that far to the right of the cap.
void drop_by_tank(Driver& game, const obj_g3_gun& nozzle, double away = 0) {
  // The drag moves nozzle.pos, so the offset from spout to grip is added to bring the spout to the
  // cap. With pos (100, 300), tip (60, 310) and the tank at (500, 200), the finger ends at (540,
  // 190) and the tip at (500, 200).
  game.drag(nozzle.pos, fuel(game).vehicle->tank + Vec2{away, 0} + nozzle.pos - nozzle.tip());
}

void await_pump(Driver& game) {
  game.wait_until([&] { return fuel(game).pump->state == obj_g3_pump::State::ready; }, 200, "the pump");
}

// Waits first, because a tap before the pump is ready does not count.
void press_pump(Driver& game) {
  await_pump(game);
  game.tap(fuel(game).pump->button());
}

TEST(TownFuel, EveryVehicleIsFuelledAndPaidForOnce) { expect_every_vehicle_wins(rm_g3_fueling, reward); }

TEST(TownFuel, IsReachedFromTheTown) {
  Driver game;
  game.visit(rm_g3_fueling);
  expect_win(game, reward);
}

TEST(TownFuel, PauseWorksInEveryPhase) {
  const auto pump = [](int presses) {
    return [presses](Driver& game) {
      drop_by_tank(game, *fuel(game).right_nozzle);
      for (int press = 0; press < presses; ++press) press_pump(game);
      game.wait(presses < 4 ? 1 : 70);
    };
  };
  const Moment moments[] = {
      [](Driver& game) { game.await<obj_drag_hand>(); },
      [](Driver& game) {
        game.down(fuel(game).right_nozzle->pos);
        game.glide({600, 200});
      },
      pump(2),
      pump(4),
      [&pump](Driver& game) {
        pump(4)(game);
        game.wait_until([&] { return fuel(game).vehicle->driving_off(); });
      },
  };
  expect_pause_works(rm_g3_fueling, reward, moments);
}

TEST(TownFuel, SurvivesAMonkey) { expect_survives_monkey(rm_g3_fueling, reward); }

TEST(TownFuel, IsWonWithAnEmptyPose) { expect_won_with_an_empty_pose(rm_g3_fueling, reward); }

TEST(TownFuel, ANumberThatIsNoVehicleGetsWhiteNozzlesAndCanBeLeft) {
  Driver game;
  game.until(rm_main_menu);
  backstage::enter(game.world(), rm_g3_fueling, vehicles::count);
  game.until(rm_g3_fueling);
  EXPECT_EQ(std::ranges::count(game.world().all<obj_g3_gun>(), colours::white, &obj_g3_gun::gun_colour), 3);
  game.drag(wrong_nozzle(game)->pos, {400, 400});
  // 310 in all, so the idle hints have time to fall due while there is no right nozzle for them to
  // point at.
  game.wait(2 * idle_wait);
  pause_and_choose<obj_pHome>(game, rm_main_menu);
  expect_clean(game);
}

TEST(TownFuel, TheTutorialDocksAndPressesOnceAndThenHintsOnlyShow) {
  Driver game;
  game.go_to(rm_g3_fueling, vehicles::dumper);
  game.wait(150);
  // Nothing has been touched so far, so the hand of the tutorial must have docked the nozzle.
  EXPECT_TRUE(fuel(game).right_nozzle->in_tank());
  for (int hint = 0; hint < 2; ++hint) {
    const auto hand = game.await<obj_click_hand>(idle_wait);
    game.wait_until([&] { return !hand; });
  }
  // One quarter is what the lesson's own press pumped. The two hints that came and went since have
  // added nothing.
  EXPECT_EQ(fuel(game).station->fill, 0.25);
  EXPECT_TRUE(setting(game, keys::fuel_tutorial));

  press_pump(game);
  game.tap(fuel(game).pump->button());  // too soon to count
  await_pump(game);
  // The limit stands at 0.5 and not 0.75, so the second of the two quick taps was ignored.
  EXPECT_EQ(fuel(game).station->f_max, 0.5);
  game.restart();
  game.go_to(rm_g3_fueling, vehicles::dumper);
  EXPECT_FALSE(watch_hand(game, idle_wait));
  EXPECT_FALSE(watch_hand(game, idle_wait));
}

TEST(TownFuel, TheTutorialStartsAgainAfterAWrongNozzle) {
  Driver game;
  game.go_to(rm_g3_fueling, vehicles::dumper);
  // The lesson must have the right nozzle on its way already, or finding it back at its start
  // below would prove nothing.
  ASSERT_NE(fuel(game).right_nozzle->pos, fuel(game).right_nozzle->start_pos());
  game.down(wrong_nozzle(game)->pos);
  game.wait(60);
  EXPECT_EQ(fuel(game).right_nozzle->pos, fuel(game).right_nozzle->start_pos());
  game.up();
  EXPECT_EQ(watch_hand(game, 2), fuel(game).right_nozzle);
  EXPECT_TRUE(fuel(game).right_nozzle->in_tank());
}

TEST(TownFuel, APressAtAnyMomentOfThePumpTutorialLeavesHintsAndEndsTheLesson) {
  for (const int delay : {0, 15, 24, 32}) {  // before the hand is due, as it comes, and during its stroke
    SCOPED_TRACE(delay);
    Driver game;
    game.go_to(rm_g3_fueling, vehicles::dumper);
    await_pump(game);
    game.wait(delay);
    game.tap(fuel(game).pump->button());
    game.wait(60);
    game.await<obj_click_hand>(idle_wait);
    press_pump(game);
    await_pump(game);
    EXPECT_FALSE(setting(game, keys::fuel_tutorial));
  }
}

TEST(TownFuel, OnlyTheRightNozzleNearTheTankDocks) {
  struct Case {
    bool right;
    double away;
    bool docks;
  };
  // 119 and 121 lie either side of the tank's reach, and the wrong nozzle is let go right on the
  // cap, so distance cannot be what refuses it.
  for (const Case drop : {Case{true, 119, true}, Case{true, 121, false}, Case{false, 0, false}}) {
    SCOPED_TRACE(drop.away);
    Driver game;
    enter_as_old_hand(game);
    const auto nozzle = drop.right ? fuel(game).right_nozzle : wrong_nozzle(game);
    drop_by_tank(game, *nozzle, drop.away);
    game.wait(30);
    EXPECT_EQ(nozzle->in_tank(), drop.docks);
    EXPECT_EQ(nozzle->pos == nozzle->start_pos(), !drop.docks);
    EXPECT_EQ(game.heard("gc_drag_fail"), drop.docks ? 0 : 1);
  }
}

TEST(TownFuel, OnlyTheFirstFingerTakesANozzle) {
  Driver game;
  enter_as_old_hand(game);
  game.down(fuel(game).right_nozzle->pos, 1);
  EXPECT_FALSE(fuel(game).right_nozzle->md);
}

TEST(TownFuel, TheNozzlesChangePlacesAfterEachVisitButNotOnARetry) {
  Driver game;
  const auto right_height = [&] { return fuel(game).right_nozzle->start_pos().y; };
  enter_as_old_hand(game);
  EXPECT_EQ(right_height(), 218);
  pause_and_choose<obj_pRetry>(game, rm_g3_fueling);
  EXPECT_EQ(right_height(), 218);
  // Leaving swaps the two orders of nozzles, so the same fuel moves from height 218 to 422 and, a
  // round later, back to 218.
  pause_and_choose<obj_pHome>(game, rm_main_menu);
  game.go_to(rm_g3_fueling, vehicles::mini_lift);  // runs on the same fuel
  EXPECT_EQ(right_height(), 422);
  game.play();
  game.go_to(rm_g3_fueling, vehicles::dumper);
  EXPECT_EQ(right_height(), 218);
}

TEST(FuelColours, BothOrdersHoldTheTrueColourOnceInDifferentPlaces) {
  Driver game;
  for (const Colour colour : fuel_colors) {
    SCOPED_TRACE(anal_get_color_name(game.world(), colour));
    const auto [first, second] = get_fuel_color_comb(game.world(), colour);
    EXPECT_EQ(std::ranges::count(first, colour), 1);
    EXPECT_EQ(std::ranges::count(second, colour), 1);
    // With both counts above at 1, neither find runs off the end, and the two indexes are real
    // places.
    EXPECT_NE(std::ranges::find(first, colour) - first.begin(), std::ranges::find(second, colour) - second.begin());
  }
  EXPECT_EQ(get_fuel_color_comb(game.world(), colours::grey)[1], (NozzleOrder{color_green, colours::grey, color_red}));
  EXPECT_EQ(get_fuel_trans_color(game.world(), 1), Colour::packed(16729088));
  EXPECT_FALSE(get_fuel_trans_color(game.world(), 56));
}

}  // namespace
}  // namespace wf::fuelling
