#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/hints/scripted_hand.hpp"
#include "core/progress/railway_stages.hpp"
#include "games/city_games/pausing.hpp"
#include "games/water_station/station.hpp"
#include "interface/pause/pause_button.hpp"
#include "support/monkey.hpp"
#include "support/stage_table.hpp"

namespace wf {
namespace {

using namespace water_station;

/// The game, with a bare station room to go on to where the game has none of its own yet.
void start_with_a_station(World& world) {
  start_game(world);
  if (!world.room_named(rm_gm_building.name)) world.add_room({.id = rm_gm_building, .enter = add_pause_button});
}

Driver station_game(Launch launch = {}) { return Driver(std::move(launch), Rendering::never, start_with_a_station); }

constexpr std::string_view later_runs = "[1, 1, 1, 0, 1, 1]";

struct WaterStop {
  int building;
  int stage;
  std::string_view engine;  ///< below "trains_game/sounds/", the start and end of its engine
};
constexpr WaterStop water_stops[] = {{0, 12, "bld_london/h13_engine_water"},
                                     {1, 7, "bld_wizard/h8_engine_water"},
                                     {2, 12, "bld_western/h13_engine_water"},
                                     {4, 12, "bld_london/h13_engine_water"}};

Ref<WaterStation> enter_station(Driver& game, int building = 0, int stage = 12) {
  game.go_to(rm_gm_waterstation, building, stage);
  return game.await<WaterStation>();
}

bool all_rest(const WaterStation& station) {
  return std::ranges::all_of(station.parts(), [](const auto& part) { return part->resting(); });
}

void wait_for_rest(Driver& game, const Ref<WaterStation>& station) {
  game.wait_until([&] { return all_rest(*station); }, Driver::usual_wait, "the tower at rest");
}

int step_of(const WaterStation& station) { return station.water_tower->now_action; }

int heard_starting(const Driver& game, std::string_view stem) {
  return static_cast<int>(std::ranges::count_if(game.happenings(), [&](const Recorded& each) {
    return each.type == Happening::Type::sound && each.name.find(stem) != std::string::npos;
  }));
}

class WaterStationStage : public testing::TestWithParam<WaterStop> {};

TEST_P(WaterStationStage, IsFilledOnEveryScreenAndGoesOnToTheStation) {
  const WaterStop& water = GetParam();
  const std::string vehicle(stage_vehicle(water.building, water.stage, rm_gm_waterstation));
  if (!Driver().platform().assets.exists(fmt::format("trains_game/transport/animations/{}_garage.json", vehicle))) {
    GTEST_SKIP() << vehicle << " is still to be drawn";
  }
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game = station_game({.size = size});
    game.go_to(rm_gm_waterstation, water.building, water.stage);
    game.play();
    EXPECT_TRUE(game.in_room(rm_gm_building));
    EXPECT_EQ(game.get("trains_data.json").at("first_run_tutor").at(3), false);
    EXPECT_EQ(heard_starting(game, water.engine), 2);
    // Whatever the locomotive, it is spoken of as the first one.
    EXPECT_EQ(heard_starting(game, "lets/ph_lets_fuel16_"), 1);
    expect_clean(game);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, WaterStationStage, testing::ValuesIn(water_stops), [](const auto& info) {
  return fmt::format("building_{}_stage_{}", info.param.building, info.param.stage);
});

// The tower's roof and its spout, lifted as the locomotive comes and goes, stand highest: the widest screens show
// least above the room's middle.
TEST(WaterStation, NothingOfTheTowerRisesAboveTheTopEdgeOnAnyScreen) {
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game = station_game({.size = size});
    std::vector<std::string> cut;
    game.frame_runner = [&](World& world) {
      world.run_frame();
      const auto station = world.find<WaterStation>();
      if (!station) return;
      const auto parts = station->parts();
      for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts.at(i)) continue;
        const Rect box = parts.at(i)->box();
        if (box.top >= world.camera.top) continue;
        cut.push_back(fmt::format("part {} in {} at frame {}: {:.0f}, {:.0f} to {:.0f}, {:.0f}", i,
                                  parts.at(i)->figure.animation(), world.frame(), box.left, box.top, box.right,
                                  box.bottom));
      }
    };
    game.go_to(rm_gm_waterstation, 0, 12);
    game.play();
    EXPECT_TRUE(game.in_room(rm_gm_building));
    EXPECT_THAT(cut, testing::IsEmpty());
  }
}

TEST(WaterStation, OnlyAPressOnTheRestingPedalPumps) {
  Driver game = station_game();
  game.put("trains_data.json", "first_run_tutor", later_runs);
  const auto station = enter_station(game);
  wait_for_rest(game, station);
  EXPECT_EQ(step_of(*station), 1);

  struct Press {
    Vec2 at;
    int frames_after_the_last;
    int step;  ///< of the parts, after it
  };
  const Vec2 pedal = WaterStation::pedal_place;
  const Press presses[] = {
      {pedal + Vec2{104, 0}, 1, 1},  // beside the pedal
      {pedal + Vec2{72, 72}, 1, 1},  // just beyond its reach
      {pedal + Vec2{0, -90}, 1, 2},  // on its rim
      {pedal, 4, 2},                 // while the step plays
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(testing::Message() << press.at.x << ", " << press.at.y);
    game.wait(press.frames_after_the_last);
    game.tap(press.at);
    EXPECT_EQ(step_of(*station), press.step);
  }
  // Parts that do not all rest alike take no press.
  wait_for_rest(game, station);
  station->indicator->figure.play("idle_1");
  game.tap(pedal);
  EXPECT_EQ(step_of(*station), 2);
  station->indicator->figure.play("idle_2");

  for (int step = 3; step <= last_step; ++step) {
    wait_for_rest(game, station);
    game.tap(pedal);
    EXPECT_EQ(step_of(*station), step);
  }
  wait_for_rest(game, station);
  EXPECT_TRUE(station->end_minigame);
  game.tap(pedal);
  for (const auto& part : station->parts()) EXPECT_EQ(part->now_action, last_step);
  game.until(rm_gm_building);
  // Praised once, and gone once, although the parts came to rest one after another.
  EXPECT_EQ(heard_starting(game, "inspiration/gc_inspiration_"), 1);
  EXPECT_EQ(game.count(Happening::Type::room, "rm_gm_building"), 1);
  EXPECT_EQ(game.heard("trains_game/sounds/gc_fuel_pump_action"), 5);
  expect_clean(game);
}

TEST(WaterStation, LaterRunsPromptToPumpAndShowTheHandAloneWhenLeftIdle) {
  Driver game = station_game();
  game.put("trains_data.json", "first_run_tutor", later_runs);
  const auto station = enter_station(game);
  wait_for_rest(game, station);
  game.wait();
  EXPECT_EQ(heard_starting(game, "games/ph_lets_fuel_pump_"), 1);
  // Every eight seconds of idleness the hand taps the pedal, saying nothing.
  for (int hint = 0; hint < 2; ++hint) {
    const int voices = game.count(Happening::Type::sound);
    game.wait_until([&] { return game.world().exists<obj_hand_tr>(); }, game.world().seconds(9));
    EXPECT_EQ(game.world().find<obj_hand_tr>()->pos, WaterStation::pedal_place);
    EXPECT_EQ(game.count(Happening::Type::sound), voices);
    game.wait_until([&] { return !game.world().exists<obj_hand_tr>(); });
  }
  expect_clean(game);
}

TEST(WaterStation, TheFirstRunWaitsForItsTutorAndThenPumpsOnceItself) {
  struct Case {
    std::string_view setting;
    std::string_view value;
  };
  // As it is, in a language whose lines are written but not spoken, and with the sound off.
  const Case cases[] = {{}, {"lang", "\"th\""}, {"sound", "0"}};
  for (const Case& form : cases) {
    SCOPED_TRACE(form.setting);
    Driver game = station_game();
    if (!form.setting.empty()) game.put("setting.json", form.setting, form.value);
    const auto station = enter_station(game);
    wait_for_rest(game, station);
    // Presses do not count yet, and the child is not asked to pump.
    game.tap(WaterStation::pedal_place);
    EXPECT_EQ(step_of(*station), 1);
    EXPECT_FALSE(station->lt_complete);
    EXPECT_EQ(heard_starting(game, "games/ph_lets_fuel_pump_"), 0);
    // After six idle seconds the tutor speaks, and when it has, the game presses once with a hand already there.
    game.wait_until([&] { return step_of(*station) == 2; }, game.world().seconds(12), "the game's own press");
    EXPECT_TRUE(station->lt_complete);
    game.wait(2);  // for the hand to take its first step, which a fading hand would only begin
    ASSERT_TRUE(game.world().exists<obj_hand_tr>());
    EXPECT_EQ(game.world().find<obj_hand_tr>()->alpha, 1);
    EXPECT_EQ(heard_starting(game, "help/ph_light_tutor_water_"), form.setting == "lang" ? 0 : 1);
    // From then on the child's presses count.
    wait_for_rest(game, station);
    game.tap(WaterStation::pedal_place);
    EXPECT_EQ(step_of(*station), 3);
    expect_clean(game);
  }
}

TEST(WaterStation, GoesOnAfterAPauseInMidStep) {
  Driver game = station_game();
  game.put("trains_data.json", "first_run_tutor", later_runs);
  const auto station = enter_station(game);
  wait_for_rest(game, station);
  game.down(WaterStation::pedal_place);
  game.wait(10);
  const double frame = station->water_tower->figure.frame;
  city_games::pause_in_mid_touch(game);
  EXPECT_EQ(station->water_tower->figure.animation(), "action_2");
  EXPECT_LE(station->water_tower->figure.frame - frame, 2);
  game.play();
  EXPECT_TRUE(game.in_room(rm_gm_building));
  expect_clean(game);
}

TEST(WaterStation, CanStillBeWonAfterAMonkey) {
  Driver game = station_game({.seed = 5});
  const auto enter = [&] { game.go_to(rm_gm_waterstation, 0, 12); };
  enter();
  monkey_in(game, rm_gm_waterstation, enter);
  game.play();
  EXPECT_TRUE(game.in_room(rm_gm_building));
  expect_clean(game);
}

}  // namespace
}  // namespace wf
