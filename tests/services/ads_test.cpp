/*
 * Runs games with the demo ads and checks when banners, interstitials and rewarded clips come, and
 * that a faulty ad does not hold up play. AdGame brings a game to a room with a banner and an
 * interstitial ready; the tests then change rooms, watch the ad service and count the messages
 * among the happenings. The rules for the banner's corner are checked apart from this, as a table
 * of rooms, buildings and stages.
 */
#include "core/progress/island.hpp"
#include "platform/services/outside_services.hpp"
#include "services/ads/banner_rules.hpp"
#include "services/ads/mediation.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

using Trouble = ServiceSettings::AdTrouble;
constexpr RoomId banner_room = rm_game_driver;

/// A game with the demo ads, in a room with a banner, once an interstitial has loaded.
class AdGame : public BareGame {
 public:
  // With a first_wait of "0" the first finished game may already bring an interstitial; tests that
  // want none so early pass "300". The room has to be added before the game can go there.
  explicit AdGame(Trouble trouble = Trouble::none, const char* first_wait = "0", Rendering rendering = Rendering::never)
      : BareGame(rm_main_menu,
                 {.services = {.ads = ServiceSettings::Ads::demo,
                               .remote = {{"first_inter_timeout", first_wait}},
                               .ad_trouble = trouble}},
                 rendering) {
    world().add_room({.id = banner_room, .enter = add_pause_button});
    go_to(banner_room);
    wait_until([this] { return interstitial_ready(world()); });
  }

  AdService& ads() { return platform().services.ads; }
  // Counts over the whole game so far, and only values equal to the entire text.
  int sent(std::string_view value) const {
    return static_cast<int>(std::ranges::count(happenings(), value, &Happening::value));
  }
  /// Ends the game, and gives the frames until the next is ready to be played.
  std::int64_t finish() {
    const auto start = frame();
    // An interstitial can play on the way that room_goto_ext_i takes, so the frames counted
    // include the ad as well as the gates.
    room_goto_ext_i(world(), banner_room);
    until(banner_room);
    return frame() - start;
  }
};

TEST(Ads, ByDefaultAChildSeesNone) {
  BareGame game;
  game.world().add_room({banner_room});
  game.go_to(banner_room);
  game.wait(1200);
  EXPECT_FALSE(game.platform().services.ads.banner_on_display() || interstitial_ready(game.world()));
  EXPECT_EQ(game.world().state<BannerArea>().delta, Vec2{});
}

TEST(Ads, TheBannerComesAndGoesWithItsRooms) {
  AdGame game;
  EXPECT_TRUE(game.ads().banner_on_display());
  EXPECT_EQ(game.ads().banner_position, BannerPos::top_left);
  EXPECT_NEAR(get_banner_size(game.world()).x, 320, 1);
  EXPECT_GT(game.world().state<Screen>().banner_endY, 50);

  game.go_to(rm_main_menu);
  EXPECT_TRUE(game.ads().banner_loaded() && !game.ads().banner_on_display());
  // A hidden banner stays loaded at first but is gone by the end of these 750 frames, so the
  // return to the room needs a new one. The counts at the end agree: two showings begun, one
  // ended.
  game.wait(25 * 30);
  EXPECT_FALSE(game.ads().banner_loaded());
  game.go_to(banner_room);
  game.wait(60);
  EXPECT_TRUE(game.ads().banner_on_display());
  EXPECT_EQ(game.sent(R"({"before_banner":"tick"})"), 2);
  EXPECT_EQ(game.sent(R"({"after_banner":"tick"})"), 1);
}

TEST(Ads, AnInterstitialPlaysInSilenceBehindTheGatesAndNotTwiceRunning) {
  AdGame game;
  const Sound music = game.world().mixer().find(snd_game_music);
  room_goto_ext_i(game.world(), banner_room);
  game.wait_until([&] { return game.ads().playing().has_value(); });
  EXPECT_TRUE(game.in_room(rm_win_end_gate) && music.paused());
  game.wait_until([&] { return !game.ads().playing(); });
  EXPECT_FALSE(music.paused());
  game.until(banner_room);
  game.wait(90);
  // This second game ends soon after the first ad, so it must bring no other: both counts stay at
  // 1.
  game.finish();
  EXPECT_EQ(game.sent(R"({"before_inter":"tick"})"), 1);
  EXPECT_EQ(game.sent(R"({"after_inter":"1"})"), 1);
}

TEST(Ads, TheBannerIsNoPartOfTheStillUnderTheGates) {
  // The "300" keeps an interstitial from coming in between, and rendering is switched on because
  // the test reads pixels.
  AdGame game(Trouble::none, "300", Rendering::on_demand);
  const auto banner_shows = [&] {
    const Image screen = game.screen();
    // The first two positions bound a single pixel, so this compares (100, 30), where the banner
    // lies, with (600, 30), to the right of it. Without a banner the two are alike.
    return !std::equal(screen.at(100, 30), screen.at(101, 30), screen.at(600, 30));
  };
  EXPECT_TRUE(banner_shows());
  room_goto_ext_i(game.world(), rm_main_menu);
  game.wait(2);
  EXPECT_FALSE(banner_shows());
}

TEST(Ads, ARewardedClipPlaysToItsReward) {
  AdGame game;
  game.world().find<mediation>()->show_rewarded();
  // No frame is run in between: the clip is playing as soon as show_rewarded() returns.
  EXPECT_EQ(game.ads().playing(), AdFormat::reward);
  game.wait(AdService::frames_of_a_clip);
  EXPECT_EQ(game.sent(R"({"before_reward":"1"})") + game.sent(R"({"after_reward":"1"})"), 2);
}

TEST(Ads, NoInterstitialComesEarlyInARun) {
  AdGame game(Trouble::none, "300");
  game.finish();
  EXPECT_EQ(game.sent(R"({"before_inter":"tick"})"), 0);
}

TEST(Ads, AnAdThatMisbehavesCannotStrandTheChild) {
  constexpr int confetti_and_gates = 89 + 2 * 43;
  // The gates and confetti take 89 + 86 = 175 frames. An ad that fails at once adds nothing to
  // that; one that is silent or late adds 300, so the game goes on after about 475.
  for (const auto& [trouble, wait] : {std::pair{Trouble::fails, 0}, {Trouble::silent, 300}, {Trouble::late, 300}}) {
    AdGame game(trouble);
    EXPECT_NEAR(game.finish(), confetti_and_gates + wait, 2);
    const Sound music = game.world().mixer().find(snd_game_music);
    EXPECT_TRUE(music && !music.paused());

    // The late answer arrives while the game is paused.
    game.press<obj_PauseBtn>();
    // Noted before the wait, so that a change of room shows in the count even if the game has come
    // back to rm_pause by the end.
    const int rooms = game.count(Happening::Type::room);
    game.wait(600);
    EXPECT_EQ(game.count(Happening::Type::room), rooms);
    EXPECT_TRUE(game.in_room(rm_pause) && music.paused());
  }
}

TEST(BannerRules, FollowTheCampaigns) {
  using enum BannerPos;
  struct Case {
    RoomId room;
    int building;
    int stage;
    BannerPos corner;
  };
  // Neighbouring rows differ in little, to pin down where a rule turns: rm_gm_building in building
  // 6 has its banner at the bottom left at stage 12 and none at stage 13.
  const Case cases[] = {
      {rm_game_puzzle, 6, 12, top_left},    {rm_game_puzzle, 2, 4, none},          {rm_game_puzzle, 8, 0, none},
      {rm_gm_building, 6, 12, bottom_left}, {rm_gm_building, 6, 13, none},         {rm_gm_building, 1, 7, top_left},
      {rm_game_stock, 0, 2, none},          {rm_game_stock, 16, 4, top_left},      {rm_game_stock, 7, 4, none},
      {rm_game_wash, 6, 13, none},          {rm_game_welding, 4, 12, bottom_left}, {rm_rescue, 0, 0, none},
      {island_rm_gm_wash, 0, 0, none},      {island_rm_gm_puzzle, 0, 0, top_left},
  };
  Driver game;
  World& world = game.world();
  for (const Case& rule : cases) {
    EXPECT_EQ(get_banner_pos(world, rule.room, rule.building, rule.stage), rule.corner) << rule.room.name << rule.stage;
  }
  // Holds only for the present place on the island: after advance() the puzzle has its banner
  // again, and the wash, which had none in the table, now has one too.
  island_disable_puzzle_banner(world);
  EXPECT_EQ(get_banner_pos(world, island_rm_gm_puzzle), none);
  world.state<IslandPosition>().advance();
  EXPECT_EQ(get_banner_pos(world, island_rm_gm_puzzle), top_left);
  EXPECT_EQ(get_banner_pos(world, island_rm_gm_wash), top_left);
}

}  // namespace
}  // namespace wf
