#include <nlohmann/json.hpp>

#include <set>

#include "campaigns/island/router.hpp"
#include "core/packs/packs.hpp"
#include "core/progress/island.hpp"
#include "core/progress/town.hpp"
#include "drive/players/players.hpp"
#include "hub/coins/area_locker.hpp"
#include "hub/coins/purse.hpp"
#include "hub/events/map_events.hpp"
#include "hub/progress.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

/// For a new player the repair shop and the puzzle have changed places, and each place keeps its reward.
constexpr std::pair<RoomId, int> town_games[]{{rm_g5_repair, 5}, {rm_g3_fueling, 5}, {rm_puzzle, 10}, {rm_wash, 15}};
constexpr int price_of_areas[]{0, 10, 10 + 50, 10 + 50 + 250};
constexpr int house_stages = 9;
constexpr int house_reward = 15;

/// A child's way from no saves, by touch alone, beside a ledger of what it has earned and spent.
class Journey : public testing::Test {
 protected:
  /// Plays the game, or the whole chain of games that the room begins, back to the town. Gives the rooms entered.
  std::vector<std::string> win(RoomId room) {
    game.visit(room);
    const auto entered_before = game.names(Happening::Type::room).size() - 1;
    if (const auto row = game.world().state<TownVisit>().cur_menu_event) {
      const hub::MapEvent& event = game.world().state<hub::MapEvents>()[*row];
      other_coins += event.reward_coins;
      if (event.purchase) {
        const int bought = hub::user_data(game.world()).get(event.purchase->unlock_key);
        if (bought && !bought_packs.contains(event.purchase->unlock_key.name)) other_coins -= event.purchase->price;
        if (bought) bought_packs.insert(event.purchase->unlock_key.name);
      }
    }
    do game.play();
    while (!game.in_room(rm_main_menu));
    check_coins();
    const auto entered = game.names(Happening::Type::room);
    std::vector<std::string> games;
    std::copy_if(entered.begin() + static_cast<std::ptrdiff_t>(entered_before), entered.end(),
                 std::back_inserter(games),
                 [](const std::string& name) { return players::player_of(name) != nullptr; });
    return games;
  }

  void restart() {
    game.restart();
    check_coins();
  }

  /// The way to a game leads through others, so these are counted by the rooms that were entered.
  int coins_due() {
    int coins = other_coins - price_of_areas[saved("menu_unlock_stage")];
    for (const auto& [room, reward] : town_games) coins += reward * game.count(Happening::Type::room, room.name);
    return coins + (game.get("setting.json")["house_0"] == house_stages ? house_reward : 0);
  }

  void check_coins() {
    game.until(rm_main_menu);
    EXPECT_EQ(saved("coin_cnt"), coins_due()) << "at frame " << game.frame();
    game.wait_until([&] { return nearly(hub::shown_coins(game.world()), saved("coin_cnt")); }, 600, "the last coin");
  }

  int saved(const char* key) { return game.get("user_data.json")[key]; }

  Driver game;
  int other_coins = 0;
  std::set<std::string_view> bought_packs;
};

TEST_F(Journey, LeadsFromNoSavesToTheWholeTownAndTheFinishedHouse) {
  win(rm_g5_repair);
  restart();
  win(rm_g3_fueling);
  players::buy_areas(game, 1);
  restart();

  // A game that is left half way pays nothing.
  game.visit(rm_puzzle);
  game.wait(100);
  other_coins -= 10;
  restart();

  for (const RoomId room : {rm_puzzle, rm_rescue, rm_race_to_shop, rm_arrow_control, rm_statue_repair}) win(room);
  restart();
  for (const RoomId room : {rm_wash, rm_log_clean, rm_pit_repair}) win(room);
  for (int stage = 1; stage <= house_stages; ++stage) {
    win(rm_building);
    ASSERT_EQ(game.get("setting.json")["house_0"], stage);
    if (stage % 4 == 0) restart();
  }
  players::buy_areas(game, 3);
  check_coins();
  restart();

  // The finished house stays finished, and going back to it pays no more.
  for (int visit = 0; visit < 2; ++visit) {
    game.visit(rm_building);
    EXPECT_EQ(game.room(), "rm_building");
    EXPECT_EQ(get_progress(game.world()), house_stages);
    game.go_home();
    check_coins();
    if (visit == 0) restart();
  }

  EXPECT_EQ(saved("menu_unlock_stage"), 3);
  EXPECT_FALSE(game.world().exists<hub::obj_main_menu_locker>());
  for (const char* lesson : {"car_drag_tutor", "green_house_tutor"}) EXPECT_EQ(saved(lesson), 1) << lesson;
  // The water gun's lesson is only given to a child who hesitates.
  for (const char* lesson : {"puzzle_tutorial", "fuel_tutorial", "repair_tutorial_grinder", "repair_tutorial_brush",
                             "wash_tutorial_pistol", "wash_tutorial_brush"}) {
    EXPECT_EQ(game.get("setting.json")[lesson], false) << lesson;
  }
  expect_clean(game);
  RecordProperty("frames", static_cast<int>(game.frame()));
  RecordProperty("coins", saved("coin_cnt"));
}

TEST_F(Journey, RidesTheRailwaysThreeTrainsInOneRunAndTheFirstAgain) {
  using Chain = std::vector<std::string>;
  const auto names = [](std::initializer_list<RoomId> rooms) {
    Chain chain;
    for (const RoomId room : rooms) chain.emplace_back(room.name);
    return chain;
  };
  // The train brings the underground station's last three stages in turn; the last one sets its final train going.
  const Chain carriage_then_driver = names({rm_game_puzzle, rm_game_stock, rm_gm_building, rm_game_driver});
  const Chain chains[]{
      carriage_then_driver,
      names({rm_game_puzzle, rm_game_stock, rm_gm_building, rm_game_wash}),
      names({rm_game_puzzle, rm_gm_building}),
      // Round again: the station is built, and its stages are played as replays.
      carriage_then_driver,
  };
  for (const Chain& chain : chains) EXPECT_EQ(win(rm_game_puzzle), chain);
  EXPECT_EQ(saved("unlocked_trains"), 1);
  EXPECT_EQ(game.get("trains_data.json")["progress"][6], 14);
  expect_clean(game);
  RecordProperty("frames", static_cast<int>(game.frame()));
  RecordProperty("coins", saved("coin_cnt"));
}

TEST_F(Journey, ChasesFromThePoliceTutorialToLevelTwoAcrossARestart) {
  win(rm_race);
  EXPECT_EQ(game.get("policeracing_save.json")["level_save"], 2);
  EXPECT_EQ(game.get("policeracing_save.json")["race_tutorial"], false);
  restart();
  win(rm_race);
  EXPECT_EQ(game.get("policeracing_save.json")["level_save"], 3);
  EXPECT_EQ(saved("unlocked_policeracing"), 1);
  expect_clean(game);
  RecordProperty("frames", static_cast<int>(game.frame()));
  RecordProperty("coins", saved("coin_cnt"));
}

TEST_F(Journey, SailsADozenBoatsFromTheIslandAcrossARestart) {
  constexpr int boats = 12;
  game.until(rm_main_menu);
  if (!game.world().state<LoadStatus>().ready(Pack::island_game)) {
    GTEST_SKIP() << "this build lacks some of the island's games";
  }
  const std::vector<std::string> after_the_puzzle{
      std::string(island_rm_gm_fuel.name), std::string(island_rm_gm_wash.name), std::string(island_rm_g5_cabine.name)};
  for (int boat = 0; boat < boats; ++boat) {
    SCOPED_TRACE(testing::Message() << "boat " << boat);
    const RoomId puzzle = island_puzzle_room(game.world());
    const auto chain = win(puzzle);
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front(), puzzle.name);
    EXPECT_EQ(std::vector(chain.begin() + 1, chain.end()), after_the_puzzle);
    if (boat == boats / 2) restart();
  }
  // Each lesson is given once, however many boats follow and whatever restarts come between.
  for (const IslandTutorial lesson : {IslandTutorial::puzzle, IslandTutorial::fuel, IslandTutorial::wash}) {
    EXPECT_FALSE(island_get_tutor(game.world(), lesson)) << static_cast<int>(lesson);
  }
  EXPECT_EQ(saved("unlocked_island"), 1);
  expect_clean(game);
  RecordProperty("frames", static_cast<int>(game.frame()));
  RecordProperty("coins", saved("coin_cnt"));
}

}  // namespace
}  // namespace wf
