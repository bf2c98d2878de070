/*
 * Plays the railway wash with simulated touches and keys, and checks the counting of its foam
 * zones and stripes directly. A run enters the room, foams zones with the gun until their
 * threshold is passed, strokes with the brush, then with the sprayer, and ends in the main menu.
 * The first-run flag lives in the world's shared state and decides whether the tools demonstrate
 * themselves, so it is set before the room is entered. Handles to tools turn false once the tool
 * has gone, which some loops use as their end.
 */
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "campaigns/railway/router.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/switches.hpp"
#include "core/progress/trains_data.hpp"
#include "core/vehicles/catalogue.hpp"
#include "games/town_games.hpp"
#include "games/wash/railway/controller.hpp"
#include "games/wash/railway/lt_tools.hpp"
#include "support/gameplay.hpp"
#include "support/stage_table.hpp"

namespace wf::railway_wash {
namespace {

using testing::Contains;

constexpr std::size_t wash_game = static_cast<std::size_t>(RailwayGame::wash);
constexpr int buildings[] = {0, 1, 2, 3, 4, 5, 6, 7, 16};

/// The vehicles that the railway's chain can bring to the wash and whose drawings are in.
std::vector<std::string> washed_vehicles(Driver& game) {
  // A vehicle can serve several stages and buildings, so the set keeps one entry for each name,
  // and the returned list is sorted, which makes the order of the runs the same each time.
  std::set<std::string> names;
  for (const int building : buildings) {
    for (int stage = 0; stage < stage_count(building); ++stage) {
      if (!railway_stage_plays(game.world(), rm_game_wash, building, stage)) continue;
      const std::string name(stage_vehicle(building, stage, rm_game_wash));
      const VehicleEntry* vehicle = game.world().state<RailwayVehicles>().find(name);
      if (vehicle && !vehicle->skeleton.empty()) names.insert(name);
    }
  }
  return {names.begin(), names.end()};
}

// Call it before go_to: the tests expect a DemonstratedWash in the room exactly when the flag was
// set on entering. Winning clears the flag again.
void set_first_run(Driver& game, bool first) { game.world().state<TrainsData>().first_run_tutor[wash_game] = first; }

TEST(RailwayFoamZones, CountEachZoneOnceAndPassTheirThresholdsLessTheAllowance) {
  // A vehicle of three zones in a row: 96 by 32.
  const Shape pose{Mask::box({0, 0, 96, 32}), {}};
  FoamZones zones(pose, {0, 0, 96, 32});
  ASSERT_EQ(zones.count(), 3);
  EXPECT_TRUE(zones.land({10, 10}));
  EXPECT_FALSE(zones.land({20, 20})) << "a second landing in a zone";
  EXPECT_FALSE(zones.land({500, 10})) << "outside the grid";
  EXPECT_EQ(zones.filled(), 1);
  // One filled zone of three: 1 is not above 0.8 * 3 = 2.4. With all three filled, 3 is above 0.85
  // * 3 = 2.55.
  EXPECT_FALSE(zones.past(0.8, 0));
  EXPECT_TRUE(zones.past(0.8, 2)) << "1 > 0.8 * 3 - 2";
  zones.land({50, 10});
  zones.land({90, 10});
  EXPECT_TRUE(zones.past(0.85, 0));
  zones.clear_fill();
  EXPECT_EQ(zones.filled(), 0);

  // The comparison alone would give 0 > 0, which is false, so an empty grid has to pass as a case
  // of its own; otherwise the foaming of such a vehicle could not end.
  EXPECT_TRUE(FoamZones(Shape{}, {0, 0, 96, 32}).past(0.8, 0)) << "a vehicle without zones has nothing to foam";
}

TEST(RailwayStripes, SetTheStripeUnderTheToolAndEveryStripeItJumpedOver) {
  struct Case {
    std::vector<int> path;  // the stripes that the tool stands on, frame by frame
    // Stripes start at 1, and a sweep writes its value into those it reaches. The last entry
    // mirrors the one before it: the path 8, 9 leaves h in stripe 10 too, while 12 leaves even the
    // last at 1.
    std::array<double, 11> after;
  };
  // A half is exact in binary, so the arrays can be compared for equality without a tolerance.
  constexpr double h = 0.5;
  const Case cases[] = {
      {{0, 1, 2}, {h, h, h, 1, 1, 1, 1, 1, 1, 1, 1}},
      {{2, 6}, {1, 1, h, h, h, h, h, 1, 1, 1, 1}},  // a jump right sets all after the start
      {{6, 2}, {1, 1, 1, h, h, h, h, 1, 1, 1, 1}},  // a jump left: not yet the one it reached
      {{-3}, {h, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},    // left of the vehicle
      {{12}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},    // right of it: the last repeats the one before
      {{8, 9}, {1, 1, 1, 1, 1, 1, 1, 1, h, h, h}},
  };
  for (const Case& each : cases) {
    Stripes stripes;
    // The same object takes the whole path, because a sweep depends on where the tool stood
    // before: 2 then 6 also fills 3, 4 and 5, which no frame touched.
    for (const int stripe : each.path) stripes.sweep(stripe, h);
    EXPECT_EQ(stripes.values, each.after) << testing::PrintToString(each.path);
  }
}

/// Every vehicle, first run and later, on every screen: the wash is won and the chain goes home.
TEST(RailwayWash, EveryVehicleIsWashedAndTheChainEndsInTheTown) {
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "first run" : "later run");
    on_every_screen([&](Driver& game) {
      // With the driver and welding off the route, the wash follows every station clip but a building's last.
      game.world().state<Switches>().driver_enable = false;
      game.world().state<Switches>().welding_visible = false;
      bool some_allowance = false;
      for (const std::string& name : washed_vehicles(game)) {
        SCOPED_TRACE(name);
        // Set again for each vehicle, since the win at the end of the previous one cleared it.
        // Without this, only the first vehicle of a screen would get its first run.
        set_first_run(game, first);
        game.go_to(rm_game_wash, name);
        const auto controller = game.world().find<RailwayWash>();
        // A failed ASSERT leaves only this lambda, so the remaining vehicles of this screen are
        // skipped, but it does not itself return from the test around it.
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->machine_name, name) << "the vehicle of the stage just built";
        EXPECT_EQ(controller.as<DemonstratedWash>().get() != nullptr, first);
        const auto holder = game.world().find<FoamHolder>();
        ASSERT_TRUE(holder);
        // The sprayer and the brush can end their pass at their left stop, and turn short of their right one.
        EXPECT_GE(holder->area.left + holder->area.width() / 10, StrokeTool::minx);
        EXPECT_LE(holder->area.right - holder->area.width() / 10, StrokeTool::maxx);
        EXPECT_GT(holder->zones.count(), 0);
        // An allowance from the vehicle's rig eases the foam's thresholds; it never passes them before any foam.
        EXPECT_FALSE(holder->zones.past(0.8, holder->allowance)) << "the brush would start at once";
        // Gathered over all vehicles, because a single one may well have an allowance of 0; it is
        // enough that one rig on the screen gives more.
        some_allowance = some_allowance || holder->allowance > 0;
        game.play();
        EXPECT_EQ(game.room(), "rm_main_menu");
        EXPECT_FALSE(game.world().state<TrainsData>().first_run_tutor[wash_game]);
      }
      EXPECT_TRUE(some_allowance) << "the rigs that give one are read";
    });
  }
}

/// Waits, untouched, until the tool's hand has shown it at work and gone.
template <class Tool>
void watch_demonstration(Driver& game, const Ref<Tool>& tool) {
  // The start has to be awaited first: before the demonstration begins it is not running either,
  // so the second wait alone would end at once. Each wait may take 900 frames.
  game.wait_until([&] { return tool->demo.running(); }, 30 * 30, "the demonstration");
  game.wait_until([&] { return !tool->demo.running(); }, 30 * 30, "the end of the demonstration");
}

// Presses the tool where it stands, draws it to its right stop and then to its left one, 20 frames
// each way, and lets go. The tool must still exist when the second glide begins, since its height
// is read again there.
void stroke(Driver& game, const StrokeTool& tool) {
  game.down(tool.pos);
  game.glide({StrokeTool::maxx, tool.pos.y}, 20);
  game.glide({StrokeTool::minx, tool.pos.y}, 20);
  game.up();
}

TEST(RailwayWash, TheFirstRunSpeaksAndShowsEachToolAndIsNotShownAgain) {
  Driver game;
  set_first_run(game, true);
  game.go_to(rm_game_wash, 0, 1);

  const auto gun = game.await<DemonstratedFoamGun>();
  // Taken before the demonstration moves the gun, as the later wait compares against this place.
  const Vec2 home = gun->pos;
  watch_demonstration(game, gun);
  EXPECT_GT(game.heard("en/voice/help/ph_light_tutor_auto_1_wash"), 0);
  EXPECT_TRUE(gun->demonstrated());
  const auto holder = game.world().find<FoamHolder>();
  EXPECT_GT(holder->zones.filled(), 0) << "the hand really sprays";
  // The next press aims at the gun's current position, so the gun is given time to return and
  // settle within 11 units of its start.
  game.wait_until([&] { return distance(gun->pos, home) < 11; }, 300, "the gun back home");

  // The child foams the rest.
  game.down(gun->pos);
  // Stepping by 5 modulo 11 visits the rows 0, 5, 10, 4, 9, 3, 8, 2, 7, 1, 6, so eleven sweeps
  // cover all heights from top to bottom, spread out from the start. The loop ends early once the
  // gun is busy or gone, and the handle is tested before it is read.
  for (int sweep = 0; sweep < 40 && gun && !gun->busy; ++sweep) {
    const double y = holder->area.top + holder->area.height() * ((sweep * 5) % 11) / 10.0;
    game.glide({holder->area.right + 94, y}, 6);
    game.glide({holder->area.left + holder->area.width() / 2 + 94, y}, 12);
  }
  game.up();

  const auto brush = game.await<DemonstratedBrush>();
  watch_demonstration(game, brush);
  EXPECT_GT(game.heard("en/voice/help/ph_light_tutor_auto_2_wash"), 0);
  // An untouched stripe holds 1, so a lower value in the first one proves that the demonstration
  // swept as far as the left end.
  EXPECT_LT(holder->stripes.values[0], 1) << "the hand really brushes";
  stroke(game, *brush);

  const auto sprayer = game.await<DemonstratedSprayer>();
  watch_demonstration(game, sprayer);
  EXPECT_GT(game.heard("en/voice/help/ph_light_tutor_auto_3_wash"), 0);
  // The end of the demonstration is not enough: the sprayer must accept touches again and have
  // stopped following before a stroke can move it.
  game.wait_until([&] { return sprayer->mt_enable && !sprayer->following(); }, 300, "the sprayer ready");
  stroke(game, *sprayer);

  game.until(rm_main_menu, 60 * 30);
  EXPECT_FALSE(game.world().state<TrainsData>().first_run_tutor[wash_game]);
  expect_clean(game);
}

TEST(RailwayWash, PausesInMidDragAndIsWonAfterwards) {
  Driver game;
  set_first_run(game, false);
  game.go_to(rm_game_wash, 2, 3);
  const auto gun = game.await<FoamGun>();
  game.down(gun->pos);
  game.glide({600, 200}, 20);
  pause_and_choose<obj_pBack>(game, rm_game_wash, Pausing::by_button);
  // The finger was never lifted by the test, so the resumed game itself has to release the gun;
  // the press is then made anew.
  EXPECT_FALSE(gun->md) << "the continue lets go of the gun";

  // In the brush's stroke.
  game.down(gun->pos);
  const auto brush = game.await<Brush>();
  for (int sweep = 0; sweep < 60 && gun; ++sweep) game.glide({sweep % 2 ? 900.0 : 500.0, 150.0 + sweep % 7 * 40}, 8);
  game.up();
  // The handle was taken before the foaming, so it says nothing about readiness; the brush can be
  // grabbed only when it is no longer busy.
  game.wait_until([&] { return !brush->busy; }, 600, "the brush in");
  game.down(brush->pos);
  game.glide({500, brush->pos.y}, 15);
  pause_and_choose<obj_pBack>(game, rm_game_wash);
  EXPECT_FALSE(brush->held());
  game.play();
  EXPECT_EQ(game.room(), "rm_main_menu");
  expect_clean(game);
}

/// Holds the gun over the vehicle for a while, and waits until its bubbles have landed.
void foam_a_little(Driver& game) {
  const auto gun = game.await<FoamGun>();
  const auto holder = game.world().find<FoamHolder>();
  game.down(gun->pos);
  game.glide({holder->area.left + holder->area.width() / 2 + 94, holder->area.top + holder->area.height() / 2}, 10);
  game.wait(5);
  game.up();
  // Zones fill when bubbles land, not when they are shot. Going on earlier would read a count, and
  // later a picture, that is still changing.
  game.wait_until([&] { return !game.world().exists<Bubble>(); }, 120, "the bubbles to land");
  // A failed ASSERT returns from this helper only; the calling test carries on.
  ASSERT_GT(holder->zones.filled(), 0);
}

/// The vehicle's part of the screen, as it shows now.
std::vector<std::uint8_t> vehicle_on_screen(Driver& game) {
  const Rect area = game.world().find<FoamHolder>()->area;
  const Image screen = game.screen();
  // Screen pixels for one unit of the world. With a screen 2000 wide and a camera 1000 wide the
  // scale is 2, so an area that begins 100 units right of the camera's left edge is copied from
  // column 200.
  const Vec2 scale = Vec2{1.0 * screen.size.width, 1.0 * screen.size.height} / game.world().camera.size();
  std::vector<std::uint8_t> part;
  for (int y = floor_to_int((area.top - game.world().camera.top) * scale.y);
       y < floor_to_int((area.bottom - game.world().camera.top) * scale.y); ++y) {
    for (int x = floor_to_int((area.left - game.world().camera.left) * scale.x);
         x < floor_to_int((area.right - game.world().camera.left) * scale.x); ++x) {
      // Copies all channels of the pixel, so the result's size counts bytes and not pixels.
      part.insert(part.end(), screen.at(x, y), screen.at(x, y) + Image::channels);
    }
  }
  return part;
}

TEST(RailwayWash, BackFromASystemPauseTheLayersAreDrawnAgainAsTheyWere) {
  for (const bool brushing : {false, true}) {
    SCOPED_TRACE(brushing ? "brush" : "foam");
    Driver game({}, Rendering::on_demand);
    set_first_run(game, false);
    game.go_to(rm_game_wash, 2, 3);
    foam_a_little(game);
    const auto holder = game.world().find<FoamHolder>();
    // Switches the phase directly instead of playing up to it, so both passes compare the same
    // small patch of foam.
    if (brushing) holder->state = FoamHolder::Phase::brush;
    game.wait(2);
    const std::vector<std::uint8_t> before = vehicle_on_screen(game);
    game.world().report_system_pause();
    game.wait();
    const std::vector<std::uint8_t> after = vehicle_on_screen(game);
    ASSERT_EQ(after.size(), before.size());
    // Made in one go rather than a stamp at a time, the layers are cut to the vehicle once, which leaves a little
    // more at its edges; foam that was not laid again would change a third of it.
    int changed = 0;
    // Bytes are widened to int before the subtraction, so a darker result gives a negative number
    // for abs to handle. Differences of up to 8 are ignored.
    for (std::size_t i = 0; i < before.size(); ++i) changed += std::abs(before[i] - after[i]) > 8;
    EXPECT_LT(changed, static_cast<int>(before.size() / 20)) << "of " << before.size();
  }
}

TEST(RailwayWash, TheZoneCleanUpDriesAZoneAndItsFourNeighboursOnce) {
  Driver game;
  set_first_run(game, false);
  game.go_to(rm_game_wash, 2, 3);
  const auto holder = game.world().find<FoamHolder>();
  const Vec2 middle = holder->area.centre();
  const auto [column, row] = holder->zones.zone_at(middle);
  // Drying raises the same counter as landing foam, so the checks measure its growth from here
  // rather than absolute numbers.
  const int filled = holder->zones.filled();
  holder->clean_zones_around(middle);
  EXPECT_EQ(holder->zones.filled(), filled + 5);
  for (const auto& [across, down] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    EXPECT_EQ(holder->zones.wetness(column + across, row + down), 0);
  }
  EXPECT_EQ(holder->zones.wetness(column + 1, row + 1), 1);
  holder->clean_zones_around(middle);
  EXPECT_EQ(holder->zones.filled(), filled + 5) << "a dry zone counts once";
  // The corner zone, its right neighbour and the one below it add three: 5 + 3 = 8. This holds
  // only while the vehicle is large enough for the two crosses to share no zone, as a dry one is
  // not counted again.
  holder->clean_zones_around(holder->area.top_left());
  EXPECT_EQ(holder->zones.filled(), filled + 8) << "of the corner's cross, two lie outside the grid";
  expect_clean(game);
}

TEST(RailwayWash, ASecondHoseFollowsItsToolAndGoesAtTheFinish) {
  Driver game;
  set_first_run(game, false);
  game.go_to(rm_game_wash, 2, 3);
  const auto gun = game.await<FoamGun>();
  // The place and depth given here are only provisional: after one frame the hose has taken both
  // from the gun, lying 0.1 deeper.
  const auto hose = game.world().create<TrailingHose>({}, 0, gun);
  game.wait();
  EXPECT_EQ(hose->pos, gun->pos);
  EXPECT_DOUBLE_EQ(hose->depth, gun->depth + 0.1);
  const HoseCurve curve = hose->curve();
  EXPECT_EQ(curve.p4, (Vec2{980, -120}));
  EXPECT_EQ(curve.p1, gun->pos);
  // Finishing must remove this hose as well, though the test and not the room created it.
  game.world().find<RailwayWash>()->finish();
  EXPECT_FALSE(hose);
}

TEST(RailwayWash, TheDevelopersKeysWorkOnlyOnTheirBuild) {
  for (const Build build : {Build::desktop, Build::player}) {
    const bool heard = build == Build::desktop;
    SCOPED_TRACE(heard ? "desktop" : "player");
    Driver game({.build = build});
    set_first_run(game, false);
    game.go_to(rm_game_wash, 2, 3);
    const auto controller = game.world().find<RailwayWash>();
    const auto holder = game.world().find<FoamHolder>();
    const auto hose = game.world().find<GunHose>();
    const double hose_depth = hose->depth;

    game.key(Key::f5);
    // Ghost bubbles are on at first, so one press turns them off on the desktop build and leaves
    // them on for the player.
    EXPECT_EQ(controller->ghost_bubbles, !heard) << "the ghost bubbles";
    game.key(Key::digit_3);
    EXPECT_EQ(holder->rinse_alpha, heard ? 0.3 : 1) << "the wet dirt under the sprayer";
    // The key is a toggle: 1, then 0.3, then 1 again. On the player build the value stays 1
    // throughout.
    game.key(Key::digit_3);
    EXPECT_EQ(holder->rinse_alpha, 1);
    for (const auto& [key, shift] : {std::pair{Key::kp_4, -10.0}, {Key::kp_5, 10.0}}) {
      game.key(key);
      // Checked before another frame runs, because the shift lasts for one frame only and the hose
      // then returns to its usual depth.
      EXPECT_DOUBLE_EQ(hose->depth, hose_depth + (heard ? shift : 0)) << "the hose, for a frame";
      game.wait();
      EXPECT_DOUBLE_EQ(hose->depth, hose_depth);
    }
  }
}

TEST(RailwayWash, IsWonAfterTheMonkey) {
  Driver game;
  game.go_to(rm_game_wash, 1, 2);
  game.monkey(20 * 30);
  // Random input may stop in the middle of a room change. Only a settled game tells reliably
  // whether it is paused, still washing or already back in the menu, and each of these is then
  // brought to the same end.
  game.wait_until([&] { return game.settled(); });
  if (game.in_room(rm_pause)) game.key(Key::back);
  game.wait_until([&] { return game.settled(); });
  if (game.in_room(rm_game_wash)) game.play();
  EXPECT_EQ(game.room(), "rm_main_menu");
  expect_clean(game);
}

}  // namespace
}  // namespace wf::railway_wash
