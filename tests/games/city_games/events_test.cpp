/*
 * Plays the street events and checks that each can be won, pays exactly once and can still be
 * finished after a monkey has been at it. The StreetEvent tests run once for each room in the list
 * further down, and they reach the game either from its label in the town or directly. Progress is
 * set up and read back through user_data.json. A separate test takes assets away and expects two
 * of the games to end all the same.
 */
#include <nlohmann/json.hpp>

#include "core/progress/town.hpp"
#include "hub/events/map_events.hpp"
#include "interface/pause/pause.hpp"
#include "support/gameplay.hpp"
#include "support/lost_assets.hpp"

namespace wf::city_games {
namespace {

class StreetEvent : public testing::TestWithParam<RoomId> {
 protected:
  /// The child has had every lesson, and the whole town is open.
  static void open_town(Driver& game) {
    // These must be in place before the visit, which relies on the town being open.
    game.put("user_data.json", "menu_tutor_stage", "3");
    game.put("user_data.json", "car_drag_tutor", "1");
    game.put("user_data.json", "green_house_tutor", "1");
    game.put("user_data.json", "menu_unlock_stage", "3");
  }
  // Read from the saved data, so a reward counts only once it has been written there.
  static int coins(Driver& game) { return game.get("user_data.json").at("coin_cnt").get<int>(); }
  /// Frames. An event may come up only after many others, the railway's among them, each with a longer pause.
  static constexpr int longest_visit = 2 * Driver::usual_game;
};

TEST_P(StreetEvent, IsWonFromItsLabelAndPaysOnce) {
  on_every_screen([](Driver& game) {
    open_town(game);
    game.visit(GetParam(), longest_visit);
    const int row = game.world().state<TownVisit>().cur_menu_event.value();
    // A reference and not a copy, since the wait below watches its state change while the game
    // runs.
    const hub::MapEvent& event = game.world().state<hub::MapEvents>()[row];
    const int coins_before = coins(game);

    game.play();
    EXPECT_TRUE(game.in_room(rm_main_menu));
    game.wait_until([&] { return event.state == hub::MapEvent::State::absent; }, 300, "the label to retire");
    // Leaves time for a second payment to show: the sum must match one reward exactly.
    game.wait(100);
    EXPECT_EQ(coins(game), coins_before + event.reward_coins);
    const auto reports_finish = [](const Recorded& each) { return each.value.find("event_finish") != each.value.npos; };
    EXPECT_EQ(std::ranges::count_if(game.happenings(), reports_finish), 1);
  });
}

TEST_P(StreetEvent, CanStillBeWonAfterAMonkey) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Driver game({.seed = seed});
    open_town(game);
    // The monkey often pauses, wins or leaves, so it is brought back until it has spent its time in this game.
    const auto bring_back = [&] {
      // Lets things settle first, as the monkey may have stopped in the middle of a change of
      // room.
      game.wait(40);
      game.wait_until([&] { return game.settled(); });
      // A paused game is resumed as the monkey left it; only when the room is still another one is
      // the game entered anew.
      if (const auto resume = game.world().find<obj_pBack>()) {
        game.tap(resume->pos);
        game.until(GetParam());
      }
      if (!game.in_room(GetParam())) game.go_to(GetParam());
    };
    // 2000 / 100 = 20 spells, each of them begun inside the game.
    constexpr int spell = 100;
    for (int frames = 0; frames < 2000; frames += spell) {
      bring_back();
      game.monkey(spell);
    }
    // The last spell may have ended in a pause or outside the game, where play could not win it.
    bring_back();
    game.play();
    EXPECT_TRUE(game.in_room(rm_main_menu));
    expect_clean(game);
  }
}

// The room's name becomes the end of the test's name, so it must consist of characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Each, StreetEvent,
                         testing::Values(rm_rescue, rm_log_clean, rm_race_to_shop, rm_pit_repair, rm_arrow_control,
                                         rm_statue_repair),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StreetEvents, TheDeliveryAndTheStatueEndEvenWhenTheirArtFailsToLoad) {
  struct Case {
    RoomId room;
    const char* lost;
    bool cut_short;  ///< an animation that it waits for is missing, and that is logged
  };
  // Only the first row has to spell out Case, which settles the list's type for the others.
  for (const Case& each : {Case{rm_race_to_shop, "city_minigame", true},
                           {rm_race_to_shop, "background", false},
                           {rm_statue_repair, "city_minigame", true},
                           {rm_statue_repair, "transport", true}}) {
    SCOPED_TRACE(testing::Message() << each.room.name << " without " << each.lost);
    // Declared before the driver so that the folder outlives the game that loads from it.
    const AssetsWithout assets(each.lost);
    Driver game({.assets = assets.path()});
    game.go_to(each.room);
    game.play(2000);
    EXPECT_TRUE(game.in_room(rm_main_menu));
    const auto says_why = [&](const std::string& line) {
      return line.starts_with(each.room.name) && line.ends_with("is missing");
    };
    // The line must be logged in the three cases that are cut short and must be absent in the one
    // without "background".
    EXPECT_EQ(std::ranges::any_of(game.names(Happening::Type::log), says_why), each.cut_short);
    EXPECT_THAT(game.faults(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace wf::city_games
