/*
 * Plays the railway's colour fuelling by touch: the nozzle in the vehicle's colour is carried to
 * its cap, then the pump is pressed until the game goes on to the station building. The helpers
 * follow the order of a visit: settle the tutor flag, enter the room, wait for the vehicle, pick a
 * nozzle. That flag, in TrainsData, decides whether the station guides the child, so it must be
 * set before the room is entered.
 */
#include <cmath>
#include <set>

#include "app/game.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/switches.hpp"
#include "core/progress/trains_data.hpp"
#include "core/vehicles/catalogue.hpp"
#include "games/fuelling/railway/colour.hpp"
#include "games/fuelling/railway_stations.hpp"
#include "games/town_games.hpp"
#include "support/gameplay.hpp"
#include "support/stage_table.hpp"

namespace wf::fuelling {
namespace {

// Looks the station up anew on each call, so it stays right from one visit to the next. The result
// is not checked: call it only while the station's room is open.
ColourFuelling& fuel(Driver& game) { return *game.world().find<ColourFuelling>(); }

/// A returning child, whom the station no longer shows how it is done.
void has_been_here(Driver& game) { game.world().state<TrainsData>().fuel_color_tutor = false; }

// Gives the first nozzle whose match with the vehicle's colour equals `right`; with false that is
// the first wrong one. If there is none the Ref is empty, and the callers use it unchecked.
Ref<ColourNozzle> nozzle_of(Driver& game, bool right) {
  for (const auto& nozzle : fuel(game).pistols) {
    if ((nozzle->my_color == fuel(game).true_color) == right) return nozzle;
  }
  return {};
}

// Before the vehicle has arrived the nozzles cannot be taken and its box is not yet where it will
// stand.
void await_nozzles(Driver& game) {
  game.wait_until([&] { return fuel(game).transport->arrived; }, 200, "the vehicle");
}

/// A returning child's visit, up to the moment the nozzles can be taken: the right one, or a wrong one.
Ref<ColourNozzle> returning_child_at_the_nozzles(Driver& game, bool right) {
  has_been_here(game);
  game.go_to(rm_game_color_fuel, 0, 0);
  await_nozzles(game);
  return nozzle_of(game, right);
}

/// A nozzle let go, or held into the pause, that far from the tank.
struct Drop {
  bool right;
  double away;
  // Whether the nozzle is expected to end up in the tank.
  bool docks;
};

/// Holds the nozzle that far left of the tank, and lets go.
void drop_near_tank(Driver& game, const ColourNozzle& nozzle, double away) {
  game.down(nozzle.pos);
  game.glide(nozzle.end_pos - Vec2{away, 0});
  // The nozzle trails the finger, so it needs time to catch up. The check after it allows half a
  // pixel, which keeps a drop at 49 apart from one at 50.
  game.wait(10);
  ASSERT_NEAR(distance(nozzle.pos, nozzle.end_pos), away, 0.5);
  game.up();
}

TEST(RailwayColourFuel, EveryVehicleWithAColourIsFuelledAndSentToTheStationBuilding) {
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game({.size = size}, Rendering::never, start_with_colour_fuelling);
    has_been_here(game);
    // One stage for each vehicle with a colour, so none is played twice at the same screen size.
    const std::vector<Stage> stages = stages_of(game, rm_game_color_fuel, true);
    // An exact count, because a vehicle that fell out of the list would otherwise go untested
    // without a sign.
    EXPECT_EQ(stages.size(), 26U);
    for (const Stage at : stages) {
      SCOPED_TRACE(testing::Message() << stage_vehicle(at.building, at.stage, rm_game_color_fuel));
      game.go_to(rm_game_color_fuel, at.building, at.stage);
      ASSERT_TRUE(fuel(game).transport->cap().has_value());  // every one shows its cap
      // With no match the game could not be won, and with two a wrong nozzle would pass for the
      // right one.
      EXPECT_EQ(std::ranges::count(fuel(game).color_combination, fuel(game).true_color), 1);
      game.play();
      EXPECT_EQ(game.room(), "rm_gm_building");
    }
    expect_clean(game);
  }
}

TEST(RailwayColourFuel, EveryVehicleStandsClearOfTheStationAndTheGaugeFillsWithItsFuel) {
  Driver game({}, Rendering::never, start_with_station);
  has_been_here(game);
  for (const Stage at : stages_of(game, rm_game_color_fuel, true)) {
    SCOPED_TRACE(testing::Message() << stage_vehicle(at.building, at.stage, rm_game_color_fuel));
    game.go_to(rm_game_color_fuel, at.building, at.stage);
    // The boxes are compared only once the vehicle stands still.
    await_nozzles(game);
    const ColourFuelling& station = fuel(game);
    const Rect vehicle = station.transport->box();
    EXPECT_FALSE(vehicle.overlaps(station.indicator->box()));
    EXPECT_FALSE(vehicle.overlaps(station.pump->box()));
    // The cap glows on the vehicle's own filler cap, the one that its drawing shows and the plain station fills, and
    // not on its load (the crane's planks once took it).
    const ColourFuelledVehicle& drawn = *station.transport;
    const auto filler = drawn.figure.bone("tank_cap", drawn.placement());
    ASSERT_TRUE(filler && drawn.cap());
    EXPECT_LE(distance(*drawn.cap(), filler->pos), 1.0);
    for (const auto& nozzle : station.pistols) {
      // The nozzles must be at home here, or the overlap check would say nothing about their
      // resting places.
      ASSERT_EQ(nozzle->pos, nozzle->start_pos());
      EXPECT_FALSE(vehicle.overlaps(nozzle->box()));
      EXPECT_EQ(nozzle->end_pos, *drawn.cap());
    }
    // The gauge takes the colour as shown on screen, which shown_colour derives from the fuel's
    // own.
    EXPECT_EQ(station.indicator->figure.slot_colour("fuel"), shown_colour(station.true_color));
  }
}

TEST(RailwayColourFuel, OnlyTheRightColourDocksAndOnlyWithin50Px) {
  // The limit itself is outside: 49 docks and 50 does not. The wrong colour fails even at 10, so
  // nearness alone is not enough.
  for (const Drop& c : {Drop{true, 49, true}, Drop{true, 50, false}, Drop{false, 10, false}}) {
    SCOPED_TRACE(testing::Message() << c.right << " " << c.away);
    Driver game({}, Rendering::never, start_with_station);
    const auto nozzle = returning_child_at_the_nozzles(game, c.right);
    drop_near_tank(game, *nozzle, c.away);
    game.wait(60);
    EXPECT_EQ(nozzle->placed(), c.docks);
    if (!c.docks) {
      EXPECT_EQ(nozzle->pos, nozzle->start_pos());
    }
    // The spoken mistake is for a wrong colour only; the right nozzle dropped at 50 goes home
    // without it.
    const auto voices = game.names(Happening::Type::sound);
    EXPECT_EQ(
        std::ranges::any_of(
            voices, [](const std::string& name) { return name.find("ph_refueling_mistake") != std::string::npos; }),
        !c.right);
  }
}

TEST(RailwayColourFuel, TheFirstVisitDemonstratesUntilTheChildsOwnPress) {
  Driver game({}, Rendering::never, start_with_station);
  // The tutor flag is left as a new game has it, so this visit is guided.
  game.go_to(rm_game_color_fuel, 0, 0);
  ASSERT_TRUE(fuel(game).guided);
  game.wait_until([&] { return nozzle_of(game, true)->placed(); }, 900, "the hand to put the nozzle in");
  // Up to here nothing has been touched: the hand has both docked the nozzle and made the first
  // press. That press does not count as the child's, so the flag is still set.
  game.wait_until([&] { return fuel(game).pump->current_action == 1; }, 200, "the first press to be made");
  EXPECT_TRUE(game.world().state<TrainsData>().fuel_color_tutor);
  // Waits until the pump can take a press again, or the tap would be lost.
  game.wait_until([&] { return fuel(game).pump->pump_available; }, 60, "the pump");
  game.tap(ColourPump::my_xy);
  EXPECT_EQ(fuel(game).pump->current_action, 2);
  EXPECT_FALSE(game.world().state<TrainsData>().fuel_color_tutor);
  game.play();
  EXPECT_EQ(game.room(), "rm_gm_building");
  // A second visit shows that the cleared flag holds beyond the room in which it was cleared.
  game.go_to(rm_game_color_fuel, 0, 0);
  EXPECT_FALSE(fuel(game).guided);
  expect_clean(game);
}

TEST(RailwayColourFuel, PausedInMidDragTheNozzleIsLetGoAndTheGameIsWon) {
  Driver game({}, Rendering::never, start_with_station);
  // Takes a wrong nozzle, so the pause cannot win the game by docking it.
  game.down(returning_child_at_the_nozzles(game, false)->pos);
  game.glide({500, 250});
  pause_and_choose<obj_pBack>(game, rm_game_color_fuel, Pausing::by_button);
  game.wait(60);
  for (const auto& nozzle : fuel(game).pistols) EXPECT_FALSE(nozzle->md);
  game.play();
  EXPECT_EQ(game.room(), "rm_gm_building");
  expect_clean(game);
}

TEST(RailwayColourFuel, BackFromThePauseAHeldNozzleIsLetGoWhereItIsWithoutTheFailSound) {
  // A pause lets go by the same rules as a finger: the right colour at 20 docks, the wrong one at
  // 20 and the right one at 200 go home.
  for (const Drop& c : {Drop{true, 20, true}, Drop{false, 20, false}, Drop{true, 200, false}}) {
    SCOPED_TRACE(testing::Message() << c.right << " " << c.away);
    Driver game({}, Rendering::never, start_with_station);
    const auto nozzle = returning_child_at_the_nozzles(game, c.right);
    // The same approach as drop_near_tank but with the finger still down, since here the pause has
    // to do the letting go.
    game.down(nozzle->pos);
    game.glide(nozzle->end_pos - Vec2{c.away, 0});
    game.wait(10);
    // Counted just before the pause, so that only a sound made by the pause or the return can
    // change it.
    const int fails = game.heard("trains_game/sounds/gc_drag_fail");
    pause_and_choose<obj_pBack>(game, rm_game_color_fuel, Pausing::by_button);
    game.wait(60);
    EXPECT_EQ(nozzle->placed(), c.docks);
    if (!c.docks) {
      EXPECT_EQ(nozzle->pos, nozzle->start_pos());
    }
    EXPECT_EQ(game.heard("trains_game/sounds/gc_drag_fail"), fails);
    game.play();
    EXPECT_EQ(game.room(), "rm_gm_building");
    expect_clean(game);
  }
}

TEST(RailwayColourFuel, AMissedDropSoundsOnlyWhileTheFailSoundIsOn) {
  for (const bool on : {true, false}) {
    Driver game({}, Rendering::never, start_with_station);
    // A wrong nozzle at 10 is certain to miss, so the switch alone decides between one sound and
    // none.
    game.world().state<Switches>().gc_drag_fail_on = on;
    drop_near_tank(game, *returning_child_at_the_nozzles(game, false), 10);
    game.wait(2);
    EXPECT_EQ(game.heard("trains_game/sounds/gc_drag_fail"), on ? 1 : 0) << on;
  }
}

/// CIE lightness, from 0 for black to 100 for white.
double lightness(Colour colour) {
  // Undoes the sRGB curve, giving the channel's share of light from 0 to 1. The darkest values lie
  // on a straight line and the rest on a power curve.
  const auto linear = [](std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so white gives y = 1 and a lightness of 116 - 16 = 100. A grey of 128
  // gives y of about 0.216 and a lightness of about 54.
  const double y = 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
  // Near black the cube root gives way to a straight line; the two meet at a lightness of about 8,
  // and y = 0 gives 0.
  return y > 0.008856 ? 116 * std::cbrt(y) - 16 : 903.3 * y;
}

TEST(RailwayColourFuel, TheSixFuelsAreShownAtClearlyDifferentLightness) {
  for (const Colour a : fuel_colors) {
    for (const Colour b : fuel_colors) {
      if (a == b) continue;
      SCOPED_TRACE(testing::Message() << std::hex << int(a.red) << " " << int(a.green) << " " << int(a.blue)
                                      << " against " << int(b.red) << " " << int(b.green) << " " << int(b.blue));
      // Lightness leaves hue out, so two fuels that differ in hue alone fail here. The shown
      // colours are compared, as those are what the child sees.
      EXPECT_GE(std::abs(lightness(shown_colour(a)) - lightness(shown_colour(b))), 10);
    }
  }
}

// The tutor flag is not cleared first, so the random touches also fall on a guided visit.
TEST(RailwayColourFuel, SurvivesAMonkeyAndIsWonAfterIt) {
  expect_won_after_a_monkey(rm_game_color_fuel, {0, 0}, start_with_station);
}

}  // namespace
}  // namespace wf::fuelling
