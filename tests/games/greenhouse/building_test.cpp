/*
 * Checks how the house on the building site goes up stage by stage, and that its progress and its
 * pay are saved. The number of finished stages is kept as house_0 in setting.json, and a stage is
 * started either by arriving with a vehicle or by tracing the lever. obj_construction then holds
 * building while the work goes on and raises stage when it is done.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/progress/town.hpp"
#include "drive/players/lever.hpp"
#include "drive/players/players.hpp"
#include "games/greenhouse/building/construction.hpp"
#include "games/greenhouse/site/site_control.hpp"
#include "hub/map/ground.hpp"
#include "support/gameplay.hpp"

namespace wf::greenhouse {
namespace {

// To be called before the site is entered. The second entry marks the first visit's tour as seen,
// so the camera does not pan on arrival.
void start_at_stage(Driver& game, int stage) {
  game.put("setting.json", "house_0", std::to_string(stage));
  game.put("user_data.json", "green_house_first_enter", "0");
}

int saved_stage(Driver& game) { return game.get("setting.json").at("house_0"); }
int saved_coins(Driver& game) { return game.get("user_data.json").at("coin_cnt"); }

bool map_shows_house(World& world) {
  const Sprite house = hub::load_element(world, "green_hause_1.png");
  return std::ranges::any_of(world.all<hub::obj_main_menu_element>(),
                             [&](const Instance& piece) { return piece.sprite() == house; });
}

TEST(Building, TheHouseRisesFromBareGroundWithAVehicleFromTownForEachStageAndPaysOnce) {
  Driver game;
  game.put("user_data.json", "menu_tutor_stage", "3");
  game.put("user_data.json", "menu_unlock_stage", "1");
  for (int stage = 0; stage < build_stages; ++stage) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    game.visit(rm_building);
    ASSERT_EQ(game.world().state<TownVisit>().current_machine, get_machine_by_progress(game.world()));
    const int coins = saved_coins(game);
    game.play();
    ASSERT_TRUE(game.in_room(rm_main_menu));
    ASSERT_EQ(saved_stage(game), stage + 1);
    game.wait(200);
    const bool finished = stage == build_stages - 1;
    EXPECT_EQ(saved_coins(game) - coins, finished ? 15 : 0);
    EXPECT_EQ(map_shows_house(game.world()), finished);
    // Sounds are numbered from stage 4, so stage 0 plays s4_action_1 to s4_action_4. The driver
    // counts over the whole loop, so a count of 1 also means that no earlier visit played them.
    for (int step = 1; step <= 4; ++step) EXPECT_EQ(game.heard(fmt::format("s{}_action_{}", stage + 4, step)), 1);
  }
  EXPECT_EQ(game.heard(lever_move_sound), 0);

  const int coins = saved_coins(game);
  game.restart();
  game.visit(rm_building);
  players::scroll_to_house(game);
  game.wait(600);
  EXPECT_EQ(game.world().find<obj_lever>()->state, obj_lever::State::hidden);
  game.play();
  game.wait(200);
  EXPECT_EQ(saved_coins(game), coins);
  expect_clean(game);
}

TEST(Building, EachPullOfTheLeverBuildsOneStageWithoutMovingTheCamera) {
  on_every_screen([](Driver& game) {
    start_at_stage(game, 6);
    game.go_to(rm_building);
    players::scroll_to_house(game);
    const auto house = game.world().find<obj_construction>();
    for (int stage = 6; stage < build_stages; ++stage) {
      game.wait(100);
      ASSERT_FALSE(house->building);
      players::trace_lever(game);
      EXPECT_EQ(game.world().camera.left, 0);
      game.wait_until([&] { return house->stage > stage; });
      EXPECT_EQ(saved_stage(game), stage + 1);
    }
  });
}

TEST(Building, LeavingInMidStageKeepsTheFinishedStagesAndBuildsThatOneAgain) {
  Driver game;
  start_at_stage(game, 2);
  // Arriving with vehicle 1 takes the house from 2 to 3, and the lever then begins the next stage.
  // That one is cut short by the back key, so 3 is what is saved.
  game.go_to(rm_building, 1);
  players::trace_lever(game);  // which comes when the vehicle has built its own stage
  game.wait(250);
  ASSERT_TRUE(game.world().find<obj_construction>()->building);
  game.key(Key::back);
  game.until(rm_main_menu);
  game.restart();
  EXPECT_EQ(saved_stage(game), 3);

  game.go_to(rm_building);
  game.play();
  EXPECT_EQ(saved_stage(game), 4);
  expect_clean(game);
}

TEST(Building, NeitherTheBreakNorStrayTouchesAndKeysStopAStage) {
  Driver game;
  start_at_stage(game, 4);
  game.go_to(rm_building);
  players::scroll_to_house(game);
  // The break comes within 180 seconds of play, so a pull after 172 has the stage still under way
  // when the gates show.
  game.wait(game.world().seconds(172));
  players::trace_lever(game);
  game.key(Key::space);
  game.drag({600, 300}, {400, 400});
  game.wait_until([&] { return gates_showing(game.world()); });
  game.until(rm_building);
  const auto house = game.world().find<obj_construction>();
  ASSERT_TRUE(house->building);
  game.wait_until([&] { return house->stage == 5; }, 600);
  expect_clean(game);
}

}  // namespace
}  // namespace wf::greenhouse
