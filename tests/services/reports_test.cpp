/*
 * Checks what the game reports and what it accepts from outside: analytics and their log files,
 * remote values, store prompts and promotions. Each test starts a game, most with service settings
 * of their own, lets it run, and then reads the happenings that the driver recorded. Analytics are
 * compared through values_sent, which keeps the order of sending, so a matcher can check order as
 * well as number.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/outside_services.hpp"
#include "services/analytics/events.hpp"
#include "services/promotion/promotion.hpp"
#include "services/remote/remote_values.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Matches on type as well as name, so a happening of another type with the same name is left out.
// The result is empty when nothing was sent, which the offline test relies on.
std::vector<std::string> values_sent(const Driver& game, std::string_view name) {
  std::vector<std::string> values;
  for (const Happening& happening : game.happenings()) {
    if (happening.type == Happening::Type::analytics && happening.name == name) values.push_back(happening.value);
  }
  return values;
}

TEST(Analytics, NestsAndEscapesItsParametersInALogThatStaysSmall) {
  Driver game;
  // Each parameter becomes a key inside the one before it, and the last of several becomes the
  // text value: a key, 2 and 0.5 give {key: {"2": "0.5"}}. A lone parameter is a key with an empty
  // text, and no parameters give an empty value.
  send_event(game.world(), "test");
  send_event(game.world(), "test", "a");
  send_event(game.world(), "test", "a\"}\n", 2, 0.5);
  EXPECT_THAT(values_sent(game, "test"), ElementsAre("", R"({"a":""})", R"({"a\"}\n":{"2":"0.5"}})"));

  // About a megabyte of events makes the log roll over into its "earlier" file. The byte 0xFF is
  // never valid UTF-8, so the lines parse as JSON only if the writer deals with it.
  for (int i = 0; i < 1000; ++i) send_event(game.world(), "filler", std::string(1000, '\xff'));
  const Folder& saves = game.platform().saves;
  EXPECT_THAT(saves.list("logs"), ElementsAre("analytics.earlier.jsonl", "analytics.jsonl", "crash.jsonl"));
  std::istringstream lines(saves.read("logs/analytics.earlier.jsonl").value());
  EXPECT_LE(lines.str().size(), Reports::largest_file);
  for (std::string line; std::getline(lines, line);) ASSERT_TRUE(nlohmann::json::accept(line));
}

TEST(Analytics, FollowsTheRoomsAndDiscoversEachOnce) {
  BareGame game(rm_main_menu);
  game.wait(301);
  game.go_to(bare_room);
  EXPECT_THAT(values_sent(game, "user_flow"), Contains(R"({"1":{"3":{"rm_main_menu":"2"}}})"));
  EXPECT_THAT(values_sent(game, "10_counter"), ElementsAre(R"({"rm_main_menu":""})"));
  // The restarted game enters the main menu again, yet each room may be listed as discovered only
  // once, so what was discovered has to outlast a run.
  game.restart();
  game.until(rm_main_menu);
  EXPECT_THAT(values_sent(game, "Discovered"),
              ElementsAre(R"({"rm_free_res":""})", R"({"rm_main_menu":""})", R"({"rm_game_stock":""})"));
}

TEST(RemoteValues, TakeOnlyWhatIsValid) {
  struct Case {
    const char* key;
    const char* fetched;
    // A pointer to member lets one table check different fields of RemoteValues.
    double RemoteValues::*value;
    double in_effect;
  };
  // The last column is the value in effect after the fetch. A menu_lock of 2 is taken, while 3
  // leaves it at 1; text that is no number, "nan" and "1e999", which overflows a double, leave the
  // other values as they were.
  const Case cases[] = {
      {"menu_lock", "2", &RemoteValues::menu_lock, 2},
      {"menu_lock", "3", &RemoteValues::menu_lock, 1},
      {"change_place", "soon", &RemoteValues::change_place, 1},
      {"first_inter_timeout", "60.5", &RemoteValues::first_inter_timeout, 60.5},
      {"first_inter_timeout", "nan", &RemoteValues::first_inter_timeout, 300},
      {"first_inter_timeout", "1e999", &RemoteValues::first_inter_timeout, 300},
  };
  for (const Case& remote : cases) {
    BareGame game(rm_main_menu, {.build = Build::desktop, .services = {.remote = {{remote.key, remote.fetched}}}});
    EXPECT_EQ(game.world().state<RemoteValues>().*remote.value, remote.in_effect) << remote.fetched;
    EXPECT_EQ(values_sent(game, "Received_remote_first_launch").size(), 4);
  }
}

TEST(RemoteValues, OfflineTheDefaultsAreReportedOnceAfterAWhile) {
  BareGame game(rm_main_menu, {.services = {.online = false, .remote = {{"menu_lock", "2"}}}});
  // Nothing may be reported after 2900, and all four values must be after 6900. The remote 2 for
  // menu_lock cannot arrive offline, so its default of 1 is what is reported.
  game.wait(2900);
  EXPECT_THAT(values_sent(game, "Received_remote"), testing::IsEmpty());
  game.wait(4000);
  EXPECT_THAT(values_sent(game, "Received_remote"),
              testing::AllOf(testing::SizeIs(4), Contains(R"({"menu_lock":"default_1"})")));
}

TEST(StorePrompts, AnUpdateIsOfferedTwiceWithDaysBetweenAndARatingEveryThirdRun) {
  BareGame game(rm_main_menu, {.services = {.rating_prompt = true, .update = ServiceSettings::Update::available}});
  // The days add up on the device's clock, so the visits fall on days 0, 1, 3 and 12. The offer
  // returns on day 3, and there is no third one on day 12.
  for (const auto& [days_later, prompts] : {std::pair{0, 1}, {1, 1}, {2, 2}, {9, 2}}) {
    game.device().clock += std::chrono::days(days_later);
    game.go_to(rm_main_menu);
    game.wait(20);
    EXPECT_EQ(game.count(Happening::Type::toast), prompts);
  }
  // These are the second, third and fourth runs; only the third adds a prompt, which is the
  // rating.
  for (const int prompts : {2, 3, 3}) {
    game.restart();
    game.until(rm_main_menu);
    game.go_to(rm_main_menu);
    EXPECT_EQ(game.count(Happening::Type::toast), prompts);
  }
}

TEST(Promotion, ComesBackAfterItsPauseAndOpensOnlySafeLinks) {
  const std::pair<const char*, int> links[] = {
      {"https://example.org/a?b=1", 1}, {"http://example.org", 0}, {"https://a/$(reboot)", 0}, {"--help", 0}};
  for (const auto& [link, opened] : links) {
    BareGame game(rm_main_menu, {.services = {.promotion = {{.link = link}}}});
    const auto present = game.await<PromotionPresent>(60);
    game.wait(20);
    game.tap(present->pos);
    EXPECT_EQ(game.count(Happening::Type::link), opened) << link;
    // The present leaves by itself. It must still be away 290 later, and be back within 20 more.
    game.wait_until([&] { return !present; }, 180);
    game.wait(290);
    EXPECT_FALSE(game.world().exists<PromotionPresent>());
    game.await<PromotionPresent>(20);
  }

  // While it plays an ad it opens nothing: the notice is a toast for the developer, and a log line for a player.
  for (const Build build : {Build::desktop, Build::player}) {
    // The link is the one that opened in the loop above, so the ad being played is what must stop
    // it here.
    BareGame game(rm_main_menu,
                  {.build = build, .services = {.promotion = {{.link = links[0].first, .playing = true}}}});
    const auto present = game.await<PromotionPresent>(60);
    game.wait(20);
    const int lines = game.count(Happening::Type::log);
    game.tap(present->pos);
    EXPECT_EQ(game.count(Happening::Type::link), 0);
    EXPECT_EQ(game.count(Happening::Type::toast, "IT IS PLAY ADS"), build == Build::desktop ? 1 : 0);
    EXPECT_EQ(game.count(Happening::Type::log) - lines, build == Build::desktop ? 0 : 1);
  }
}

}  // namespace
}  // namespace wf
