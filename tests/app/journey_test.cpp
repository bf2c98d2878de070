#include <nlohmann/json.hpp>

#include "core/progress/town.hpp"
#include "drive/players/players.hpp"
#include "hub/coins/area_locker.hpp"
#include "hub/coins/purse.hpp"
#include "hub/events/map_events.hpp"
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
  void win(RoomId room) {
    game.visit(room);
    if (const auto row = game.world().state<TownVisit>().cur_menu_event) {
      other_coins += game.world().state<hub::MapEvents>()[*row].reward_coins;
    }
    game.play();
    check_coins();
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

}  // namespace
}  // namespace wf
