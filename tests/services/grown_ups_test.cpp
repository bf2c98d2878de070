/*
 * Plays the grown-ups' side of the game: the captcha before the parents' room, the links inside
 * that room, and the age gate with its wheel of years. The captcha and link tests start in bare
 * rooms, where BareGame's destructor checks for missing assets and faults. The age gate needs the
 * real start-up, so it uses a plain Driver and calls expect_clean itself. The wheel's motion is
 * also tried alone, without a game.
 */
#include <nlohmann/json.hpp>

#include "interface/dialogs/dialog.hpp"
#include "services/age_gate/age_window.hpp"
#include "services/age_gate/year_wheel.hpp"
#include "services/parental/captcha.hpp"
#include "services/parental/parental_button.hpp"
#include "services/parental/parental_room.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

using testing::ElementsAre;

TEST(Captcha, OnlyTheRightAnswerLeadsToTheParentsRoom) {
  BareGame game(rm_main_menu);
  World& world = game.world();
  world.create<ParentsButton>({}, -13000);
  // Counted before the first captcha opens, so that each refusal can show that it leaves no
  // instance behind.
  const int instances = world.count<Instance>();
  const auto answer = [&](bool right) {
    std::map<int, Ref<CaptchaAnswer>> buttons;
    for (CaptchaAnswer& button : world.all<CaptchaAnswer>()) buttons[button.num] = &button;
    // Taking the right answer out leaves the three wrong ones. The map is keyed by number, so two
    // buttons with the same number would become one entry and fail the size check.
    auto correct = buttons.extract(world.find<Captcha>()->sum());
    ASSERT_TRUE(correct && buttons.size() == 3);
    game.press(right ? correct.mapped() : buttons.begin()->second);
  };
  const std::function<void()> refusals[] = {[&] { answer(false); }, [&] { game.key(Key::back); },
                                            [&] {
                                              game.tap({40, 500});
                                            },
                                            [&] { game.press<obj_btn_close>(); }};
  for (const auto& refuse : refusals) {
    game.press<ParentsButton>();
    ASSERT_TRUE(world.exists<Captcha>());
    refuse();
    EXPECT_TRUE(game.settled() && game.in_room(rm_main_menu));
    EXPECT_EQ(world.count<Instance>(), instances);
  }
  game.press<ParentsButton>();
  answer(true);
  game.until(rm_parental, 20);
  game.key(Key::back);
  game.until(rm_main_menu, 20);
}

TEST(Links, NeedANetworkAndASafeAddress) {
  const ServiceSettings::Texts links{{"store", "market://details?id=a.b"}, {"developer", "file:///etc/passwd"}};
  BareGame game(rm_parental, {.services = {.online = false, .links = links}});
  for (LinkButton& button : game.world().all<LinkButton>()) {
    game.press(&button);
    EXPECT_EQ(game.world().find<obj_dlg>()->name, DialogKind::no_inet);
    game.key(Key::back);
  }
  // Taps made offline must not count as a rating; the same setting is 1 at the end, after one
  // press with a network.
  EXPECT_EQ(game.get("setting.json")["rate"], 0);

  game.device().connected = true;
  game.press<RateButton>();
  game.press<OtherGamesButton>();
  game.press<PrivacyButton>();
  // Three presses give two links and one toast: the developer's address, a file on the device,
  // must not be among the links opened.
  EXPECT_THAT(game.names(Happening::Type::link), ElementsAre(links.at("store"), testing::EndsWith("privacy.html")));
  EXPECT_EQ(game.count(Happening::Type::toast), 1);
  EXPECT_EQ(game.get("setting.json")["rate"], 1);
}

TEST(YearWheel, AlwaysComesToRestOnARow) {
  // The seed is fixed, so a gesture number printed by a failure can be reached again.
  Random random(1);
  WheelMotion wheel(121, 14);
  for (int gesture = 0; gesture < 5000; ++gesture) {
    for (int frames = random.whole(1, 6); frames > 0; --frames) {
      wheel.pull(random.real(-60, 60) * random.real(0, 1));
      wheel.roll();
    }
    random.chance(0.7) ? wheel.fling() : wheel.tap(random.real(-100, 100));
    // The wheel gets 60 rolls without a pull to come to rest. The next gesture starts from
    // wherever this one ended, so the ends of the wheel are met too.
    for (int frames = 0; frames < 60; ++frames) wheel.roll();
    ASSERT_FALSE(wheel.moving());
    ASSERT_NEAR(wheel.offset(), std::clamp(wheel.row(), 0, 121) * WheelMotion::space, 1e-6) << gesture;
  }
}

TEST(AgeGate, StandsBeforeTheTownUntilAYearIsConfirmed) {
  constexpr Vec2 field{512, 287};
  constexpr Vec2 ok{597, 442};
  // A tap at -60 must settle on 13, reported as not adult, and one at +60 on 14, reported as
  // adult.
  for (const auto& [tap_offset, adult] : {std::pair{-60.0, "false"}, {60.0, "true"}}) {
    Driver game({.services = {.ads = ServiceSettings::Ads::demo}});
    const auto sent = [&](const std::string& value) {
      return std::ranges::count(game.happenings(), value, &Happening::value);
    };
    game.until(rm_age_input);
    game.tap(game.world().find<ConfirmYearButton>()->pos);
    game.wait(15);
    const auto wheel = game.world().find<YearWheel>();
    // This first OK comes before a year is chosen, and the next one while the wheel still turns.
    // The window must outlast both, so the reference to the wheel must still hold.
    game.tap(ok);
    game.tap(field + Vec2{0, tap_offset});
    game.wait(5);
    game.tap(ok);
    ASSERT_TRUE(wheel) << "neither the dashes nor a moving wheel can be accepted";
    game.wait(15);
    EXPECT_EQ(wheel->age(), tap_offset < 0 ? 13 : 14);
    game.tap(ok);
    game.tap(game.world().find<ConfirmYearButton>()->pos);
    game.until(rm_main_menu);
    EXPECT_FALSE(game.world().mixer().find(snd_menu_bg).paused());
    EXPECT_EQ(sent(std::string(R"({"age_gate":{"adult":")") + adult + R"("}})"), 1);

    game.restart();
    game.until(rm_main_menu);
    // Adult and child are added together because the test asks for one consent in all, whichever
    // it is.
    EXPECT_EQ(sent(R"({"consent":"adult"})") + sent(R"({"consent":"child"})"), 1);
    expect_clean(game);
  }
}

}  // namespace
}  // namespace wf
