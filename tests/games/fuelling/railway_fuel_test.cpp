/*
 * Plays the railway's plain fuelling: one nozzle is docked in the tank, then the pump is tapped
 * step by step until finish_game is set. A tap counts only with the nozzle in and the step before
 * it ended, so the tests wait for pump_enable and resting() before they tap. The stage matters
 * too: in building 0 a new player is guided at stage 0 but not at stage 3, which most of the drag
 * tests therefore use.
 */
#include <set>

#include "app/game.hpp"
#include "campaigns/railway/router.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "core/vehicles/catalogue.hpp"
#include "games/fuelling/fuel_colours.hpp"
#include "games/fuelling/railway/plain.hpp"
#include "games/fuelling/railway/tanks.hpp"
#include "games/fuelling/railway_stations.hpp"
#include "games/town_games.hpp"
#include "support/gameplay.hpp"

namespace wf::fuelling {
namespace {

// Finds the station afresh each time and does not check it, so its room must be open.
PlainFuelling& fuel(Driver& game) { return *game.world().find<PlainFuelling>(); }

// Needs the nozzle in the tank already; otherwise pump_enable never comes and the first wait runs
// out. It can start after any step, as it taps only until the game says it is finished.
void pump_to_the_end(Driver& game) {
  while (!fuel(game).finish_game) {
    game.wait_until([&] { return fuel(game).pump_enable && fuel(game).pump->resting(); }, 200, "a resting pump");
    game.tap(PlainFuelling::pump_point);
  }
}

TEST(RailwayFuel, EveryVehicleThatComesIsFuelledAndSentToTheStationBuilding) {
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game({.size = size}, Rendering::never, start_with_plain_fuelling);
    const std::vector<Stage> stages = stages_of(game, rm_game_fueling, false);
    // A lower bound, so that an empty or badly thinned list cannot pass by playing nothing.
    EXPECT_GE(stages.size(), 10U);
    for (const Stage at : stages) {
      SCOPED_TRACE(testing::Message() << "building " << at.building << " stage " << at.stage);
      game.go_to(rm_game_fueling, at.building, at.stage);
      // The nozzle seeks the filler cap that the vehicle's drawing shows; one that has none is fuelled mid-scene.
      const FuelledVehicle& vehicle = *fuel(game).transport;
      const auto cap = vehicle.figure.bone("tank_cap", vehicle.placement());
      // The nozzle aims 9 left of the cap and 28 below it. The same shift applies to no_tank when
      // the drawing has no cap.
      EXPECT_LE(distance(fuel(game).tank_point, (cap ? cap->pos : no_tank) + Vec2{-9, 28}), 1.0);
      game.play();
      EXPECT_EQ(game.room(), "rm_gm_building");
    }
    expect_clean(game);
  }
}

TEST(RailwayFuel, TheNozzleDocksOnlyWithin200PxOfTheTank) {
  // The limit is exclusive: 199 docks, 200 sends the nozzle home.
  for (const double away : {199.0, 200.0}) {
    SCOPED_TRACE(away);
    Driver game({}, Rendering::never, start_with_plain_fuelling);
    game.world().state<TrainsData>().first_run_tutor[1] = false;
    game.go_to(rm_game_fueling, 0, 3);
    const FuelNozzle& nozzle = *fuel(game).fuel_nozzle;
    game.down(nozzle.pos);
    // Comes from straight above, so the distance to the tank is exactly `away`.
    game.glide(fuel(game).tank_point + Vec2{0, -away});
    game.wait(10);  // it catches up with the finger
    ASSERT_NEAR(distance(nozzle.pos, fuel(game).tank_point), away, 0.5);
    game.up();
    game.wait(40);
    EXPECT_EQ(nozzle.gun_inside(), away < 200);
    // The pump is enabled by the docking, so both must change at the same distance.
    EXPECT_EQ(fuel(game).pump_enable, away < 200);
    if (away < 200)
      EXPECT_EQ(nozzle.pos, nozzle.docked_place());
    else
      EXPECT_EQ(nozzle.pos, nozzle.start_pos());
  }
}

TEST(RailwayFuel, AtEveryStepThePumpHoldsItsTapPointAndNeitherPieceLiesOverTheNozzlesHome) {
  Driver game({}, Rendering::never, start_with_plain_fuelling);
  game.go_to(rm_game_fueling, 0, 3);
  // A piece lying over this point would be in the way of a touch meant for the nozzle.
  constexpr Vec2 nozzle_home{757, 149};
  // The trace carries the pump's animation, so a failure names the step at which a box was wrong.
  const auto check = [&] {
    SCOPED_TRACE(fuel(game).pump->figure.animation());
    EXPECT_TRUE(fuel(game).pump->box().contains(PlainFuelling::pump_point));
    EXPECT_FALSE(fuel(game).pump->box().contains(nozzle_home));
    EXPECT_FALSE(fuel(game).gauge->box().contains(nozzle_home));
  };
  // Checked before the nozzle is docked, then at rest before each tap and again a little way into
  // each step, since the boxes can change with the animation.
  check();
  game.drag(fuel(game).fuel_nozzle->pos, fuel(game).tank_point);
  while (!fuel(game).finish_game) {
    game.wait_until([&] { return fuel(game).pump_enable && fuel(game).pump->resting(); }, 200, "a resting pump");
    check();
    game.tap(PlainFuelling::pump_point);
    game.wait(5);
    check();
  }
  EXPECT_EQ(fuel(game).curr_action_pump, PlainFuelling::last_pump_step);
}

TEST(RailwayFuel, TapsOnThePumpOrTheGaugeCountOnlyOnceEachStepHasEnded) {
  Driver game({}, Rendering::never, start_with_plain_fuelling);
  game.go_to(rm_game_fueling, 0, 3);
  game.drag(fuel(game).fuel_nozzle->pos, fuel(game).tank_point);
  // Leaves time for the nozzle to dock, as the pump takes no tap before that.
  game.wait(30);
  game.tap(PlainFuelling::pump_point);
  // This second tap is dropped, not saved up: the count stays at 1 even though the step ends
  // later.
  game.tap(PlainFuelling::pump_point);  // while the step runs
  EXPECT_EQ(fuel(game).curr_action_pump, 1);
  game.wait(30);
  // The gauge works as a second place to tap for the same pump, and both pieces play the animation
  // of the new step.
  game.tap(fuel(game).gauge->box().centre());
  EXPECT_EQ(fuel(game).curr_action_pump, 2);
  EXPECT_EQ(fuel(game).gauge->figure.animation(), "action_2");
  EXPECT_EQ(fuel(game).pump->figure.animation(), "action_2");
}

TEST(RailwayFuel, TheLightTutorRunsWhereTheRailwayAllowsItAndEndsForGoodAtTheFinish) {
  Driver game({}, Rendering::never, start_with_plain_fuelling);
  game.go_to(rm_game_fueling, 0, 0);
  ASSERT_TRUE(fuel(game).light_tutor);
  game.wait_until([&] { return fuel(game).fuel_nozzle->gun_inside(); }, 900, "the hand to put the nozzle in");
  // Nobody has tapped yet; the tutor makes the first tap itself and the child goes on from there.
  game.wait_until([&] { return fuel(game).curr_action_pump == 1; }, 60, "the first tap to be made");
  // The flag outlasts the demonstration and is cleared only at the finish, so a child who leaves
  // halfway has not used it up.
  EXPECT_TRUE(game.world().state<TrainsData>().first_run(RailwayGame::fuelling));
  pump_to_the_end(game);
  // The tutor's tap is one of the five.
  EXPECT_EQ(fuel(game).curr_action_pump, 5);
  EXPECT_FALSE(game.world().state<TrainsData>().first_run(RailwayGame::fuelling));
  game.until(rm_gm_building);

  game.go_to(rm_game_fueling, 0, 0);
  EXPECT_FALSE(fuel(game).light_tutor);
  expect_clean(game);
}

TEST(RailwayFuel, WhereTheLightTutorIsNotAllowedThePlainGameRunsAndTheFlagIsCleared) {
  Driver game({}, Rendering::never, start_with_plain_fuelling);
  game.go_to(rm_game_fueling, 0, 3);
  EXPECT_FALSE(fuel(game).light_tutor);
  // Entering is enough to clear the flag here; nothing has been played yet.
  EXPECT_FALSE(game.world().state<TrainsData>().first_run(RailwayGame::fuelling));
  EXPECT_TRUE(fuel(game).fuel_nozzle->mt_enable);
}

TEST(RailwayFuel, AChildTakesTheNozzleFromTheGuidingHand) {
  Driver game({}, Rendering::never, start_with_plain_fuelling);
  game.go_to(rm_game_fueling, 0, 0);
  const FuelNozzle& nozzle = *fuel(game).fuel_nozzle;
  // No finger is down, so a nozzle away from its start can only be in the guiding hand.
  game.wait_until([&] { return nozzle.pos != nozzle.start_pos(); }, 900, "the hand to carry the nozzle");
  game.down(nozzle.pos);
  // Let go far from the tank, so it has to go home; docking would hide whether the child really
  // had it.
  game.glide({300, 150});
  game.up();
  game.wait(60);
  EXPECT_FALSE(nozzle.gun_inside());
  EXPECT_EQ(nozzle.pos, nozzle.start_pos());
}

TEST(RailwayFuel, PausedInMidDragTheNozzleGoesBackAndTheGameIsWon) {
  Driver game({}, Rendering::never, start_with_plain_fuelling);
  game.go_to(rm_game_fueling, 0, 3);
  game.down(fuel(game).fuel_nozzle->pos);
  // The finger stays down, leaving it to the pause to end the drag.
  game.glide({500, 200});
  pause_and_choose<obj_pBack>(game, rm_game_fueling, Pausing::by_button);
  game.wait(60);
  EXPECT_FALSE(fuel(game).fuel_nozzle->md);
  game.play();
  EXPECT_EQ(game.room(), "rm_gm_building");
  expect_clean(game);
}

TEST(RailwayFuel, SurvivesAMonkeyAndIsWonAfterIt) {
  // Stage 3 has no tutor, so the random touches meet the plain game from the start.
  expect_won_after_a_monkey(rm_game_fueling, {0, 3}, start_with_plain_fuelling);
}

TEST(RailwayFuel, AVehicleOutsideTheCatalogueIsFuelledInTheMiddleOfTheSceneWithAWholeNozzle) {
  Driver game;
  // The lookups need a world but no open room. For an unknown name the position falls back to
  // no_tank, and has_bak_position is what tells that from a real row.
  EXPECT_EQ(get_bak_position(game.world(), "g0_unknown"), no_tank);
  EXPECT_FALSE(has_bak_position(game.world(), "g0_unknown"));
  EXPECT_FALSE(get_obrezanie_pistolet(game.world(), "g0_unknown"));
  EXPECT_FALSE(railway_fuel_colour(game.world(), "g0_unknown"));
}

}  // namespace
}  // namespace wf::fuelling
