#include <set>
#include <string>

#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "core/vehicles/catalogue.hpp"
#include "games/town_games.hpp"
#include "games/wash/railway/controller.hpp"
#include "games/wash/railway/lt_tools.hpp"
#include "support/gameplay.hpp"

namespace wf::railway_wash {
namespace {

using testing::Contains;

constexpr std::size_t wash_game = static_cast<std::size_t>(RailwayGame::wash);
constexpr int buildings[] = {0, 1, 2, 3, 4, 5, 6, 7, 16};

/// The vehicles that the railway's chain can bring to the wash and whose drawings are in.
std::vector<std::string> washed_vehicles(Driver& game) {
  std::set<std::string> names;
  for (const int building : buildings) {
    for (int stage = 0; stage < get_cnt_stages(building); ++stage) {
      const std::string name(get_lvl_transp(building, stage, rm_game_wash));
      const VehicleEntry* vehicle = game.world().state<RailwayVehicles>().find(name);
      if (vehicle && !vehicle->skeleton.empty()) names.insert(name);
    }
  }
  return {names.begin(), names.end()};
}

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
  EXPECT_FALSE(zones.past(0.8, 0));
  EXPECT_TRUE(zones.past(0.8, 2)) << "1 > 0.8 * 3 - 2";
  zones.land({50, 10});
  zones.land({90, 10});
  EXPECT_TRUE(zones.past(0.85, 0));
  zones.clear_fill();
  EXPECT_EQ(zones.filled(), 0);

  EXPECT_TRUE(FoamZones(Shape{}, {0, 0, 96, 32}).past(0.8, 0)) << "a vehicle without zones has nothing to foam";
  EXPECT_EQ(get_pena_fill_procent("g1_grader"), 15);
  EXPECT_EQ(get_pena_fill_procent("g5_trolley"), 20);
  EXPECT_EQ(get_pena_fill_procent("g16_locomotive"), 0);
}

TEST(RailwayStripes, SetTheStripeUnderTheToolAndEveryStripeItJumpedOver) {
  struct Case {
    std::vector<int> path;  // the stripes that the tool stands on, frame by frame
    std::array<double, 11> after;
  };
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
    for (const int stripe : each.path) stripes.sweep(stripe, h);
    EXPECT_EQ(stripes.values, each.after) << testing::PrintToString(each.path);
  }
}

/// Every vehicle, first run and later, on every screen: the wash is won and the chain goes home.
TEST(RailwayWash, EveryVehicleIsWashedAndTheChainEndsInTheTown) {
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "first run" : "later run");
    on_every_screen([&](Driver& game) {
      for (const std::string& name : washed_vehicles(game)) {
        SCOPED_TRACE(name);
        set_first_run(game, first);
        game.go_to(rm_game_wash, name);
        const auto controller = game.world().find<obj_wash_controll_trains>();
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->machine_name, name) << "the vehicle of the stage just built";
        EXPECT_EQ(controller.as<obj_wash_controll_trains_lt>().get() != nullptr, first);
        const auto holder = game.world().find<obj_g2_bubleholder>();
        ASSERT_TRUE(holder);
        // The sprayer and the brush can end their pass at their left stop, and turn short of their right one.
        EXPECT_GE(holder->area.left + holder->area.width() / 10, StrokeTool::minx);
        EXPECT_LE(holder->area.right - holder->area.width() / 10, StrokeTool::maxx);
        EXPECT_GT(holder->zones.count(), 0);
        game.play();
        EXPECT_EQ(game.room(), "rm_main_menu");
        EXPECT_FALSE(game.world().state<TrainsData>().first_run_tutor[wash_game]);
      }
    });
  }
}

/// Waits, untouched, until the tool's hand has shown it at work and gone.
template <class Tool>
void watch_demonstration(Driver& game, const Ref<Tool>& tool) {
  game.wait_until([&] { return tool->demo.running(); }, 30 * 30, "the demonstration");
  game.wait_until([&] { return !tool->demo.running(); }, 30 * 30, "the end of the demonstration");
}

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

  const auto gun = game.await<obj_g2_foamgun_lt>();
  const Vec2 home = gun->pos;
  watch_demonstration(game, gun);
  EXPECT_GT(game.heard("en/voice/help/ph_light_tutor_auto_1_wash"), 0);
  EXPECT_TRUE(gun->demonstrated());
  const auto holder = game.world().find<obj_g2_bubleholder>();
  EXPECT_GT(holder->zones.filled(), 0) << "the hand really sprays";
  game.wait_until([&] { return distance(gun->pos, home) < 11; }, 300, "the gun back home");

  // The child foams the rest.
  game.down(gun->pos);
  for (int sweep = 0; sweep < 40 && gun && !gun->busy; ++sweep) {
    const double y = holder->area.top + holder->area.height() * ((sweep * 5) % 11) / 10.0;
    game.glide({holder->area.right + 94, y}, 6);
    game.glide({holder->area.left + holder->area.width() / 2 + 94, y}, 12);
  }
  game.up();

  const auto brush = game.await<obj_g2_brush_lt>();
  watch_demonstration(game, brush);
  EXPECT_GT(game.heard("en/voice/help/ph_light_tutor_auto_2_wash"), 0);
  EXPECT_LT(holder->stripes.values[0], 1) << "the hand really brushes";
  stroke(game, *brush);

  const auto sprayer = game.await<obj_g2_water_figater_lt>();
  watch_demonstration(game, sprayer);
  EXPECT_GT(game.heard("en/voice/help/ph_light_tutor_auto_3_wash"), 0);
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
  const auto gun = game.await<obj_g2_foamgun>();
  game.down(gun->pos);
  game.glide({600, 200}, 20);
  pause_and_choose<obj_pBack>(game, rm_game_wash, Pausing::by_button);
  EXPECT_FALSE(gun->md) << "the continue lets go of the gun";

  // In the brush's stroke.
  game.down(gun->pos);
  const auto brush = game.await<obj_g2_brush>();
  for (int sweep = 0; sweep < 60 && gun; ++sweep) game.glide({sweep % 2 ? 900.0 : 500.0, 150.0 + sweep % 7 * 40}, 8);
  game.up();
  game.wait_until([&] { return !brush->busy; }, 600, "the brush in");
  game.down(brush->pos);
  game.glide({500, brush->pos.y}, 15);
  pause_and_choose<obj_pBack>(game, rm_game_wash);
  EXPECT_FALSE(brush->held());
  game.play();
  EXPECT_EQ(game.room(), "rm_main_menu");
  expect_clean(game);
}

TEST(RailwayWash, IsWonAfterTheMonkey) {
  Driver game;
  game.go_to(rm_game_wash, 1, 2);
  game.monkey(20 * 30);
  game.wait_until([&] { return game.settled(); });
  if (game.in_room(rm_pause)) game.key(Key::back);
  game.wait_until([&] { return game.settled(); });
  if (game.in_room(rm_game_wash)) game.play();
  EXPECT_EQ(game.room(), "rm_main_menu");
  expect_clean(game);
}

}  // namespace
}  // namespace wf::railway_wash
