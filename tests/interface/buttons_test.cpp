/*
 * Checks that buttons take turns, and that pausing ends cleanly whichever way the player leaves
 * it. The pause tests enter by the button, the Back key or a pause created directly, then
 * continue, retry or go home. What they look at afterwards is the same state in different mixes:
 * whether old objects survive, whether the pause flag is cleared and whether the right music
 * plays.
 */
#include "interface/pause/pause.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::Pair;

Ref<obj_btn> make_button(BareGame& game, Vec2 at, Callback action) {
  return game.world().create<obj_btn>(at, 0, game.world().graphics().builtin("spr_btn_play"), std::move(action));
}

TEST(Buttons, OneActsAtATimeAfterItsSqueeze) {
  BareGame game;
  const auto witness = game.world().create<Witness>();
  const auto first = make_button(game, {200, 200}, witness->note("first"));
  const auto second = make_button(game, {400, 200}, witness->note("second"));
  game.tap(first->pos);
  // The first button is still being squeezed, so this tap and the next one are ignored: three taps
  // give one action and one sound.
  game.tap(second->pos);
  EXPECT_NEAR(first->scale.y, 0.95, 1e-9);
  game.tap(first->pos);
  game.wait(20);
  EXPECT_THAT(witness->notes, ElementsAre(Pair("first", 9)));
  EXPECT_EQ(game.heard("fx_button"), 1);
  EXPECT_EQ(first->scale, both(1));

  game.tap(first->pos);
  first.destroy();  // in mid-squeeze: it never acts, and leaves no other locked
  game.press(second);
  EXPECT_THAT(witness->notes, ElementsAre(testing::_, Pair("second", testing::_)));
}

TEST(Pause, ButtonStaysInTheCornerOnEveryScreenAndAfterARetry) {
  for (const PixelSize size : screens::all) {
    BareGame game(bare_room, {.size = size});
    game.world().state<Switches>().ad = false;
    // The second round meets the room that Retry has built anew, so the button has to find its
    // corner again.
    for (int round = 0; round < 2; ++round) {
      const Rect view = game.world().camera;
      // Measured from the camera's edges, since the size of the view changes with the screen.
      EXPECT_EQ(game.world().find<obj_PauseBtn>()->pos, Vec2(view.right - 64, view.top + 64)) << size;
      game.press<obj_PauseBtn>();
      game.press<obj_pRetry>();
      game.until(bare_room);
    }
  }
}

TEST(Pause, ContinueFindsTheGameAsItWasAndEndsAHeldDrag) {
  const std::function<void(BareGame&)> ways_back[] = {
      [](BareGame& game) { game.press<obj_pBack>(); },
      [](BareGame& game) {
        game.tap({30, 300});
      },
      [](BareGame& game) { game.key(Key::back); },
  };
  for (const auto& go_back : ways_back) {
    BareGame game;
    const auto toy = game.world().create<obj_drag>({200, 200});
    toy->mask = Mask::box(Rect::around({}, both(50)));
    const Sound tune = game.world().mixer().find(snd_game_music);
    game.down(toy->pos);
    // The pause comes while the toy is held, and the finger is lifted only afterwards. The toy
    // misses the release in its own room, so its drag has to be ended for it.
    game.key(Key::back);
    game.up();
    game.wait(30);
    EXPECT_TRUE(game.in_room(rm_pause));
    EXPECT_TRUE(tune.paused());

    go_back(game);
    game.until(bare_room);
    EXPECT_FALSE(toy->md);
    EXPECT_EQ(toy->pos, Vec2(200, 200));
    // The handle was taken before the pause, so this asks for the same sound to play on and not
    // for a new one.
    EXPECT_TRUE(tune && !tune.paused());
    EXPECT_FALSE(game_paused(game.world()) || game.world().room_kept);
  }
}

TEST(Pause, RetryAndHomeLeaveNothingOfTheGameBehind) {
  for (const bool ads : {true, false}) {
    for (const RoomId target : {bare_room, rm_main_menu}) {
      BareGame game;
      game.world().state<Switches>().ad = ads;
      const auto toy = game.world().create<Witness>();
      game.key(Key::back);
      target == bare_room ? game.press<obj_pRetry>() : game.press<obj_pHome>();
      game.until(target);
      // The reference turns false when its object is gone, which shows that the old room was not
      // kept.
      EXPECT_FALSE(toy);
      EXPECT_FALSE(game_paused(game.world()));
      const Sound tune = game.world().mixer().find(target == bare_room ? snd_game_music : snd_menu_bg);
      EXPECT_TRUE(tune && !tune.paused());
    }
  }
}

TEST(Pause, GameThatEndsInTheFrameOfItsPauseStillEnds) {
  for (const bool ads : {true, false}) {
    BareGame game;
    game.world().state<Switches>().ad = ads;
    const auto toy = game.world().create<Witness>();
    game.world().create<obj_pause>(ref_centre);
    // Asked for in the same frame as the pause, with no wait in between. The way to the town has
    // to win, and the paused game must not be kept.
    room_goto_ext_i(game.world(), rm_main_menu);
    game.until(rm_main_menu);
    EXPECT_FALSE(toy);
    EXPECT_FALSE(game_paused(game.world()));
  }
}

TEST(Pause, AResizedWindowDoesNotStretchTheGameThatComesBack) {
  BareGame game;
  // The size changes before the pause, so the game returns to a frame of another shape than the
  // one it left.
  game.device().size = screens::tablet;
  game.press<obj_PauseBtn>();
  game.press<obj_pBack>();
  game.until(bare_room);
  const PixelSize frame = game.world().graphics().frame_size();
  // Compares width to height for camera and frame; the factor 1.0 keeps the division of the
  // frame's whole numbers from being cut to an integer.
  EXPECT_NEAR(game.world().camera.width() / game.world().camera.height(), 1.0 * frame.width / frame.height, 0.01);
}

}  // namespace
}  // namespace wf
