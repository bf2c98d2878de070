/*
 * Checks the town's events from the label that announces one to the coins paid for it, along with
 * the train and the boat that bring events of their own. Most tests start the town with a given
 * progress and number of coins, enter a game through its label, finish or leave it, and look at
 * the saved values back in the town.
 */
#include "core/art/loading.hpp"
#include "core/progress/island.hpp"
#include "core/progress/trains_data.hpp"
#include "core/vehicles/boats.hpp"
#include "hub/coins/area_locker.hpp"
#include "hub/coins/counter.hpp"
#include "hub/events/event_controller.hpp"
#include "hub/events/event_label.hpp"
#include "hub/town/controller.hpp"
#include "hub/town_fixture.hpp"
#include "hub/transit/boat.hpp"
#include "hub/transit/level_crossing.hpp"

namespace wf::hub {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Events : public TownTest {
 protected:
  // Gives the event rows of the labels now in the town, so it has to be asked again after each
  // wait.
  std::vector<int> labels() {
    std::vector<int> rows;
    for (const auto& label : world().all<obj_main_menu_event_label>()) rows.push_back(label.event_ind);
    return rows;
  }

  // The first label of that type, or an empty Ref if there is none, which tests use to see that a
  // label has gone.
  Ref<obj_main_menu_event_label> label_of(EventType type) {
    for (auto& label : world().all<obj_main_menu_event_label>()) {
      if (label.type == type) return &label;
    }
    return {};
  }
};

TEST_F(Events, ComeUpOneByOneInTheOpenAreas) {
  // The railway's event comes with its own train, and its label lengthens the pauses as any other does.
  const auto but_the_railways = [&] {
    std::vector<int> rows = labels();
    std::erase(rows, world().state<MapEvents>().first_of(EventType::trains));
    return rows;
  };
  start(1);
  EXPECT_THAT(labels(), ElementsAre(0));
  game.wait(world().seconds(30));
  EXPECT_EQ(but_the_railways().size(), 2);
  // Two labels after 30 seconds and still two after 80: the pauses grow with the labels that are
  // waiting. It takes until 230 seconds for the four rows below.
  game.wait(world().seconds(50));
  EXPECT_EQ(but_the_railways().size(), 2);
  game.wait(world().seconds(150));
  EXPECT_THAT(but_the_railways(), UnorderedElementsAre(0, 3, 5, 8));
}

class UnlockedTown : public TownTest {
 protected:
  // The remote setting is handed over on construction, so that it is there when the town first
  // opens.
  UnlockedTown() : TownTest({.services = {.remote = {{"menu_lock", "2"}}}}) {}
};

TEST_F(UnlockedTown, HasEventsEverywhereAndNoPadlockToLearnAbout) {
  game.put("user_data.json", "menu_tutor_stage", "1");
  game.until(rm_main_menu);
  EXPECT_FALSE(world().exists<obj_main_menu_locker>());
  EXPECT_EQ(world().count<obj_main_menu_event_label>(), 4);

  game.visit(rm_g3_fueling);
  // The stage goes from 1 straight to 3, as there is no padlock for the tutorial to explain.
  EXPECT_EQ(saved("menu_tutor_stage"), 3);
}

TEST_F(Events, EveryLabelAndAllOfTheTownHasItsPicturesAndSounds) {
  start(0);
  // Puts every event on show at once, with a car in the hand, so that expect_clean() at the end
  // covers them all.
  for (int row = 0; row < world().state<MapEvents>().count(); ++row) activate_event(world(), row);
  guide.pick_up_any(world().camera.centre());
  game.wait(600);
  expect_clean(game);
}

TEST_F(Events, PayOnceWhenFinishedAndNothingWhenLeft) {
  start(1);
  game.visit(rm_rescue);
  // Goes back to the town without finishing the game, so no coins may be paid, even after the
  // label is removed.
  room_goto_ext_i(world(), rm_main_menu);
  game.until(rm_main_menu);
  remove_label(world());
  EXPECT_EQ(saved("coin_cnt"), 0);

  game.visit(rm_rescue);
  game.wait(world().seconds(25));
  // The label is removed while its game is still being played, and finishing must pay the 5 coins
  // all the same.
  remove_label(world());
  finish_game();
  EXPECT_EQ(saved("coin_cnt"), 5);
  // The saved number changes at once, while the counter on the screen needs some frames to catch
  // up.
  game.wait(60);
  EXPECT_EQ(shown_coins(world()), 5);
  EXPECT_FALSE(label_of(EventType::cat_rescue));
  EXPECT_EQ(gameplay_events().back(), R"({"event_finish":{"cat_rescue":"3"}})");
}

TEST_F(Events, EveryStreetGameCanBeReached) {
  start(2);
  for (const RoomId room :
       {rm_rescue, rm_log_clean, rm_arrow_control, rm_race_to_shop, rm_pit_repair, rm_statue_repair}) {
    game.visit(room);
    finish_game();
  }
  EXPECT_GE(saved("coin_cnt"), 35);
}

TEST_F(Events, ThePoliceRaceIsBoughtOnce) {
  // The race costs 45 coins and the town starts with 44. The first tap only makes the counter
  // blink; one more coin, and the second tap buys the race and leaves 0.
  start(2, 44);
  activate_event(world(), world().state<MapEvents>().first_of(EventType::police_race));
  const auto label = label_of(EventType::police_race);
  guide.scroll_to(label->pos);
  guide.tap(label);
  EXPECT_TRUE(world().find<obj_main_menu_coin_indicator>()->blinking());
  game.wait(30);

  add_coins(world(), 1);
  guide.tap(label);
  game.until(rm_race, 100);
  EXPECT_EQ(saved("coin_cnt"), 0);
  // The list is compared as a whole, so the refused tap must have reported nothing.
  EXPECT_THAT(gameplay_events(), ElementsAre(R"({"event_buy":"policeracing"})", R"({"event_start":"policeracing"})"));

  game.restart();
  game.until(rm_main_menu);
  // With 0 coins left, a second purchase would be impossible, so reaching the race shows that it
  // is still owned.
  install(Pack::police_game);
  game.visit(rm_race);
  EXPECT_EQ(saved("coin_cnt"), 0);
}

TEST_F(Events, TheTrainBringsEachStationStageInTurnAndNeverMeetsACar) {
  start(1, 35);
  install(Pack::trains_game);
  const Roads& roads = world().state<Town>().roads;
  // The stages come in turn and begin again after the last, hence the second 12.
  for (const int stage : {12, 13, 14, 12}) {
    const auto crossing = world().find<obj_main_menu_rail_barrier>();
    const auto train_has_come = [&] {
      // This runs on each check while waiting, so the whole journey is watched: whenever the train
      // moves, the rails must be clear of cars.
      EXPECT_TRUE(!crossing->state().train.is_moving || roads.railway_clear());
      const auto label = label_of(EventType::trains);
      // A label still paying out for the round before does not count as a new arrival.
      return label && !label->rewarding();
    };
    game.wait_until(train_has_come, 5000);
    EXPECT_EQ(crossing->state().train.move_pos, 1);
    game.visit(rm_game_puzzle);
    EXPECT_EQ(world().state<TrainsData>().curr_building, 6);
    EXPECT_EQ(world().state<TrainsData>().curr_stage, stage);
    finish_game();
  }
}

TEST_F(Events, TheBoatDocksWithTheIslandAndSailsOnWhereItWasLeft) {
  start(2, 55);
  install(Pack::island_game);
  // The boat is looked up on each call, because the town, and the boat with it, is left and
  // entered again in between.
  const auto voyage = [&] { return game.await<obj_main_menu_boat>()->state().voyage; };
  game.wait_until([&] { return voyage().move_pos < 0.5; });
  game.go_to(rm_wash);
  finish_game();
  // The boat goes on from about halfway instead of starting over. The tolerance allows for the
  // little way it sails meanwhile.
  EXPECT_NEAR(voyage().move_pos, 0.5, 0.05);

  game.visit(island_rm_gm_puzzle);
  finish_game();
  // The voyage starts again from 0 once the island's game is won. The boat sails out until 1, and
  // a new label comes with it when it is back at 0.
  EXPECT_EQ(voyage().move_pos, 0);
  game.wait_until([&] { return voyage().move_pos == 1; }, 600);
  game.wait_until([&] { return label_of(EventType::island) && voyage().move_pos == 0; }, 1200);
}

TEST_F(Events, TheBoatsPictureIsAtHandBeforeTheBoatComes) {
  start(2, 55);
  install(Pack::island_game);
  game.go_to(rm_wash);
  room_goto_ext_i(world(), rm_main_menu);
  game.wait_until([&] { return world().exists<obj_main_menu_ctrl>(); });
  // Reading its file takes a good part of a frame, which is spent as the town fades in.
  game.wait(1);
  // The test means something only while the boat is still absent, so it stops here if the boat has
  // already come.
  ASSERT_FALSE(world().exists<obj_main_menu_boat>());
  const Sprite picture = loaded_sprite(world(), "spr_boat_" + boat_key(island_get_trans_name(world())));
  ASSERT_TRUE(picture.data());
  // Comparing the data's addresses shows that the boat uses the picture loaded beforehand and not
  // a second copy.
  EXPECT_EQ(game.await<obj_main_menu_boat>()->sprite().data(), picture.data());
}

}  // namespace
}  // namespace wf::hub
