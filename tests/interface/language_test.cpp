/*
 * Plays the main menu, the language room and the sound switches, then reads the outcome from
 * setting.json, from the live objects and from the mixer. Two of the tests call restart() partway,
 * so what they check after it must have outlived the running game.
 */
#include <nlohmann/json.hpp>

#include "interface/buttons/sound_switches.hpp"
#include "interface/text/shared_texts.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

Ref<obj_btn_lang> flag_of(BareGame& game, std::string_view code) {
  for (obj_btn_lang& flag : game.world().all<obj_btn_lang>()) {
    if (flag.locale == code) return &flag;
  }
  return {};
}

TEST(Language, FirstRunTakesTheDevicesLanguage) {
  // "in" is the old code for Indonesian and has to be stored as "id"; the other two are stored as
  // they come.
  for (const auto& [device, stored] : {std::pair{"en", "en"}, {"th", "th"}, {"in", "id"}}) {
    BareGame game(rm_main_menu, {.language = device});
    EXPECT_EQ(game.get("setting.json")["lang"], stored);
  }
}

TEST(Language, UnknownDeviceLanguageMustBeChosenAndTheChoiceLasts) {
  BareGame game(rm_langSel, {.language = "ja"});
  EXPECT_EQ(game.world().count<obj_btn_lang>(), 19);
  EXPECT_EQ(flag_of(game, "en")->pos, Vec2(145, 163));
  game.key(Key::back);
  game.wait(30);
  EXPECT_TRUE(game.in_room(rm_langSel));

  const Sprite english = spr_text(game.world(), SharedText::exit);
  // The size is taken before the switch of language, because the handle itself is expected to be
  // empty afterwards.
  const Vec2 english_size = english.size();
  game.press(flag_of(game, "zh"));
  game.until(rm_main_menu);
  EXPECT_NE(spr_text(game.world(), SharedText::exit).size(), english_size);
  EXPECT_FALSE(english);

  game.restart();
  game.until(rm_main_menu);
  game.press<obj_lang_menu>();
  game.until(rm_langSel);
  // The place that "en" held before a choice was made now belongs to the chosen "zh".
  EXPECT_EQ(flag_of(game, "zh")->pos, Vec2(145, 163));
  game.press<obj_btn_loc_back>();
  game.until(rm_main_menu);
}

TEST(Switches, SoundTakesMusicAlongAndBothLast) {
  BareGame game(rm_langSel);
  const auto expect = [&](int sound, int music) {
    EXPECT_EQ(game.get("setting.json")["sound"], sound);
    EXPECT_EQ(game.get("setting.json")["music"], music);
    EXPECT_EQ(static_cast<bool>(game.world().mixer().find(snd_menu_bg)), music == 1);
  };
  game.press<obj_btnSound>();
  expect(0, 0);
  // With the sound off this press changes nothing: the pair stays 0, 0, and the next press of the
  // sound switch brings both back to 1.
  game.press<obj_btnMusic>();
  expect(0, 0);
  game.press<obj_btnSound>();
  expect(1, 1);
  game.press<obj_btnMusic>();
  game.restart();
  game.until(rm_main_menu);
  expect(1, 0);
}

}  // namespace
}  // namespace wf
