/*
 * Plays effects, voices and streams in a game without real rooms and checks when their callbacks
 * come and what silences them. The fixture's witness notes each callback with its frame number, so
 * order and timing are read from one list. A sound handle turns false once its sound has ended or
 * been stopped.
 */
#include "core/sound/pack_player.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Sounds : public testing::Test {
 protected:
  static constexpr std::string_view jingle = "builtin/snd_end";  // a few seconds long

  Sounds() {
    const auto bytes = game.platform().assets.read("builtin/snd_end.ogg").value();
    // The jingle doubles as the recording of a voice. EXPECT is used because ASSERT returns from
    // its function, which a constructor does not allow.
    EXPECT_TRUE(game.platform().saves.write("packs/en/voice/hello.ogg", bytes));
  }

  // Members are built in this order: the world belongs to the game, and the witness is created in
  // that world.
  BareGame game;
  World& world = game.world();
  Ref<Witness> witness = world.create<Witness>();
};

TEST_F(Sounds, CallbacksComeWhenNothingCanBeHeard) {
  world.state<Saves>().sound = false;
  EXPECT_FALSE(snd(world, "fx_button"));
  EXPECT_FALSE(sndPlay(world, jingle, {witness->note("effect")}));
  EXPECT_FALSE(voicePlay(world, "unrecorded", {.on_end = witness->note("missing"), .end_pause = 3}));
  const auto voice = voicePlay(world, "hello", {witness->note("voice")});
  EXPECT_EQ(voice->sound.gain(), 0);
  game.wait(200);
  // A sound that does not play at all calls back after one frame, and a pause is added to that: 1
  // + 3 = 4. The recorded voice plays at zero gain instead, so its callback waits for its full
  // length.
  EXPECT_THAT(witness->notes, ElementsAre(Pair("effect", 1), Pair("missing", 4), Pair("voice", testing::Gt(60))));
}

TEST_F(Sounds, APausedSoundIsNotTakenForAStalledOne) {
  const auto player = sndPlay(world, jingle, {witness->note("over")});
  game.wait(5);
  world.mixer().pause_all();
  game.wait(100);
  // A hundred frames without progress must not count as an end while the mixer is paused.
  EXPECT_THAT(witness->notes, IsEmpty());
  world.mixer().resume_all();
  game.wait(200);
  EXPECT_EQ(witness->notes.size(), 1);
}

TEST_F(Sounds, AnExclusiveEffectSparesVoicesAndAnExclusiveVoiceNothing) {
  const Sound effect = sndPlay(world, jingle, {witness->note("effect")})->sound;
  const Sound voice = voicePlay(world, "hello", {witness->note("voice")})->sound;
  const Sound second = sndPlay(world, jingle, {.exclusive = true})->sound;
  EXPECT_TRUE(voice && !effect);
  voicePlay(world, "hello", {.exclusive = true});
  EXPECT_FALSE(voice || second);
  game.wait(200);
  // Sounds cut off by an exclusive one do not call back, even long after they would have ended.
  EXPECT_THAT(witness->notes, IsEmpty());
}

TEST_F(Sounds, AVoiceAfterTheOthersWaitsForThemInTurnAndMayBeCalledOffMeanwhile) {
  const auto first = voicePlay(world, "hello", {.on_end = witness->note("first"), .after_voices = true});
  const auto second = voicePlay(world, "hello", {.on_end = witness->note("second"), .after_voices = true});
  const auto called_off = voicePlay(world, "hello", {.on_end = witness->note("called off"), .after_voices = true});
  const auto third = voicePlay(world, "hello", {.on_end = witness->note("third"), .after_voices = true});
  EXPECT_TRUE(first->sound) << "nothing was speaking";
  EXPECT_TRUE(second->waiting() && !second->sound);
  called_off->stop();
  for (int frame = 0; frame < 600; ++frame) {
    game.wait();
    // Waiting voices are objects too, but they hold no sound yet, so only those that are speaking
    // are counted.
    ASSERT_LE(std::ranges::count_if(world.all<obj_snd>(), [](const obj_snd& voice) { return bool(voice.sound); }), 1)
        << "one voice at a time";
  }
  ASSERT_THAT(witness->notes,
              ElementsAre(Pair("first", testing::Gt(60)), Pair("second", testing::_), Pair("third", testing::_)));
  // If the first ends at frame 70, the second is due at about 140 and the third at about 210. The
  // voice called off in between must leave no gap, or the third would end near 280.
  EXPECT_NEAR(witness->notes[1].second, 2 * witness->notes[0].second, 2) << "each in its turn, whole";
  EXPECT_NEAR(witness->notes[2].second, 3 * witness->notes[0].second, 3);
}

TEST_F(Sounds, ARoomTakesItsSoundsAlongButTheMusicFollowsItsKind) {
  // Both sounds loop, so it is the change of room that ends them and not their length.
  const Sound effect = snd(world, "snd_end", {.loop = true});
  const Sound stream = sndPlay(world, jingle, {.loop = true})->sound;
  game.go_to(bare_room);
  EXPECT_FALSE(effect || stream);
  EXPECT_EQ(game.heard(snd_game_music), 1);
  game.go_to(rm_main_menu);
  EXPECT_TRUE(world.mixer().find(snd_menu_bg));
  EXPECT_EQ(world.mixer().stream_count(), 1);
}

TEST_F(Sounds, APacksPlayerFallsBackOnEnglishAndAlwaysCallsBack) {
  const auto bytes = game.platform().assets.read("builtin/snd_end.ogg").value();
  ASSERT_TRUE(game.platform().saves.write("packs/sound/en/hello.ogg", bytes));
  // No German recording exists, so the sound can only come from the English folder.
  world.state<Saves>().current_mod = "de";
  world.create<obj_fsnd>({}, 0, "unrecorded", witness->note("missing"), 5);
  world.create<obj_fsnd>({}, 0, "hello", witness->note("plain"));
  world.create<obj_fsnd>({}, 0, "hello.ogg", witness->note("held"), 5);
  game.wait(200);
  ASSERT_THAT(witness->notes,
              ElementsAre(Pair("missing", 0), Pair("plain", testing::Gt(60)), Pair("held", testing::_)));
  // The name is found with or without its extension, and the held sound adds its pause of 5
  // frames. For the missing recording the same pause is not added, and its callback comes at frame
  // 0.
  EXPECT_EQ(witness->notes[2].second - witness->notes[1].second, 5);
}

}  // namespace
}  // namespace wf
