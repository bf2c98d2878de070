/*
 * Drives whole games through room changes and checks which rooms are entered, how many frames pass
 * and what outlives the change. Requests go to the World, the driver then runs frames until things
 * are still, and the happenings it recorded tell the path taken. A change may pass through a gate
 * room and a room that frees art before it reaches its target, so most expectations are ordered
 * lists of room names. Objects made beforehand serve as probes: their handles turn false once the
 * object is gone.
 */
#include "app/dev/menu.hpp"
#include "app/dev/overlay.hpp"
#include "core/endings/end_screen.hpp"
#include "interface/dialogs/dialog.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

using testing::ElementsAre;

/// The rooms that are entered from doing this until all is still again.
std::vector<std::string> rooms_passed(Driver& game, const std::function<void(World&)>& request) {
  // The record covers the game's whole life, so the rooms entered earlier are counted first and
  // cut off at the end. The count must precede the request, which may itself run frames and enter
  // rooms.
  const int before = game.count(Happening::Type::room);
  request(game.world());
  game.wait_until([&] { return game.settled(); });
  const auto rooms = game.names(Happening::Type::room);
  return {rooms.begin() + before, rooms.end()};
}

TEST(StartUp, EachBuildTakesItsOwnTime) {
  const auto frames_to_leave = [](Driver& game) {
    const auto start = game.frame();
    game.wait_until([&] { return !game.in_room(rm_start); });
    return game.frame() - start;
  };
  // Counted in frames: a player's start takes 84 + 20 = 104, the first Android start 84 + 180 =
  // 264, and the Android start after a restart 104 again.
  constexpr int logo = 84;
  Driver desktop({.build = Build::desktop});
  EXPECT_EQ(frames_to_leave(desktop), 1);
  Driver player;
  EXPECT_EQ(frames_to_leave(player), logo + 20);
  Driver android({.build = Build::android});
  EXPECT_EQ(frames_to_leave(android), logo + 180);
  android.restart();
  EXPECT_EQ(frames_to_leave(android), logo + 20);
  EXPECT_EQ(android.count(Happening::Type::analytics, "new_session"), 2);
}

TEST(StartUp, OnlyTheDevelopersBuildHasTheirToolsAndKeys) {
  for (const Build build : {Build::player, Build::android, Build::desktop}) {
    const bool desktop = build == Build::desktop;
    Driver game({.build = build});
    game.go_to(rm_parental);
    EXPECT_EQ(game.world().exists<obj_btn_dev>(), desktop) << static_cast<int>(build);
    for (const Key key : {Key::alt, Key::end, Key::f2, Key::tab, Key::home}) game.key(key);
    game.wait(2);
    EXPECT_EQ(game.world().exists<obj_dlg>(), desktop) << static_cast<int>(build);
    EXPECT_EQ(game.world().exists<obj_dev_functions>(), desktop) << static_cast<int>(build);
  }
}

TEST(RoomChanges, TransitionsRunTheirFramesAndOnlyTheReleaseFreesArt) {
  BareGame game;
  World& world = game.world();
  for (const auto& [mode, frames] : {std::pair{Transition::none, 0}, {Transition::fade, 10}, {Transition::slide, 25}}) {
    const Sprite picture = loadSprite(world, "UI/spr_dlg_base.png");
    room_goto_ext(world, bare_room, mode, Release::no);
    // The count starts after the request. With no transition the condition already holds, so no
    // frame runs and the difference is 0.
    const auto start = game.frame();
    game.wait_until([&] { return !transition_running(world); });
    EXPECT_EQ(game.frame() - start, frames);
    game.until(bare_room);
    // An equal handle shows that Release::no kept the art loaded. The plain go_to that follows
    // does free it, which turns the handle false, so the next pass loads the picture anew.
    EXPECT_EQ(loadSprite(world, "UI/spr_dlg_base.png"), picture);
    game.go_to(bare_room);
    EXPECT_FALSE(picture);
  }
}

TEST(RoomChanges, ASecondRequestAtAnyMomentChangesNothing) {
  using Request = void (*)(World&, RoomId, Transition, Release);
  // Both functions are called through a pointer, which carries no default arguments, so the
  // transition and the release are spelled out in the calls to second.
  for (const Request second : {room_goto_ext, room_goto_ext_i}) {
    // The second request comes in the same frame, one frame later or 42 frames later; each time
    // the rooms of the first request must be the only ones entered.
    for (const int delay : {0, 1, 42}) {
      BareGame game;
      const auto passed = rooms_passed(game, [&](World& world) {
        room_goto_ext_i(world, rm_main_menu);
        game.wait(delay);
        second(world, rm_parental, Transition::slide, Release::yes);
        take_gate_break(world);
      });
      EXPECT_THAT(passed, ElementsAre("rm_win_end_gate", "rm_free_res", "rm_main_menu")) << delay;
      // The room that frees the art is passed after the gate but is not remembered as the previous
      // room.
      EXPECT_EQ(game.world().state<RoomFlow>().room_pre, rm_win_end_gate);
    }
    BareGame game;
    const auto passed = rooms_passed(game, [&](World& world) {
      room_goto_ext(world, rm_main_menu);
      second(world, rm_parental, Transition::fade, Release::no);
    });
    EXPECT_THAT(passed, ElementsAre("rm_free_res", "rm_main_menu"));
  }
}

TEST(RoomChanges, AnUnknownTargetLeadsBackToTheTown) {
  Driver game({}, Rendering::never, start_with_bare_rooms);
  game.until(rm_main_menu);
  const auto passed = rooms_passed(game, [](World& world) { room_goto_ext(world, {"rm_nowhere"}); });
  EXPECT_THAT(passed, ElementsAre("rm_free_res", "rm_main_menu"));
  EXPECT_EQ(game.faults().size(), 1);
}

TEST(Gates, ABreakLeavesTheRoomRunningUnlessTheChildLeavesMeanwhile) {
  BareGame game;
  const auto resident = game.world().create<Witness>();
  EXPECT_THAT(rooms_passed(game, take_gate_break), testing::IsEmpty());
  // A break enters no room: the resident made before it is still alive, and the flag that keeps
  // the room is down again.
  EXPECT_TRUE(resident && !game.world().room_kept);

  take_gate_break(game.world());
  game.wait(10);
  // Ten frames into the break the child asks for another room. The kept room must then really end,
  // and its resident with it.
  room_goto_ext_i(game.world(), rm_main_menu);
  game.until(rm_main_menu);
  EXPECT_FALSE(resident);
}

TEST(Gates, AreSkippedWithAdsOff) {
  BareGame game;
  game.world().state<Switches>().ad = false;
  const auto passed = rooms_passed(game, [](World& world) {
    take_gate_break(world);
    room_goto_ext_i(world, rm_main_menu, Transition::none, Release::no);
  });
  EXPECT_THAT(passed, ElementsAre("rm_main_menu"));
}

TEST(Gates, OpenEvenWithNoArtAtAll) {
  // Declared before the driver, so the empty folder is destroyed after the game that reads from
  // it.
  const TemporaryFolder no_assets;
  Driver game({.build = Build::desktop, .assets = no_assets.path()}, Rendering::never, start_with_bare_rooms);
  game.until(rm_main_menu);
  EXPECT_EQ(loadSprite(game.world(), "lost.json"), loadSprite(game.world(), "also lost.json.bak"));
  room_goto_ext_i(game.world(), bare_room);
  game.until(bare_room, 200);
}

TEST(EndScreen, GoesOnWhileTheFoamCoversTheScreen) {
  BareGame game;
  const auto witness = game.world().create<Witness>();
  const auto foam = game.world().create<FoamEnding>(ref_centre, 0, witness->note("next"));
  game.wait(61);
  // The callback is due at frame 30, while the foam itself has until frame 61 to be gone.
  EXPECT_THAT(witness->notes, ElementsAre(testing::Pair("next", 30)));
  EXPECT_FALSE(foam);
}

}  // namespace
}  // namespace wf
