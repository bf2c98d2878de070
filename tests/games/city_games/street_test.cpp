/*
 * Plays the lever events, the pit repair, the box lift and the case of missing vehicle art through
 * a scripted Driver, which touches, waits and then counts sounds, room entries and log lines. A
 * test enters a room, awaits the objects it needs, acts on them and checks their state; several
 * end by letting play() finish the game before they count its sounds. References to game objects
 * may go empty while a test runs, and some tests wait for just that. The pit fixture needs enter()
 * before tap_between(), which reads the two references that enter() fills.
 */
#include "drive/players/lever.hpp"
#include "games/city_games/boxes/controller.hpp"
#include "games/city_games/lever_events/vehicle.hpp"
#include "games/city_games/pausing.hpp"
#include "games/city_games/pit/controller.hpp"
#include "support/gameplay.hpp"
#include "support/lost_assets.hpp"

namespace wf::city_games {
namespace {

using testing::Contains;
using testing::HasSubstr;

using LiftState = obj_arrow_control_ts::State;

TEST(LeverEvents, TellTheirStoryWithAnEasyWayAndThenAHardOneAndSurviveAPause) {
  struct Case {
    RoomId room;
    std::string vehicle;
    std::array<std::string, 3> actions;
  };
  for (const Case& each : {Case{rm_rescue, "tmg_g14_aerial_platform_", {"move", "action", "cat"}},
                           Case{rm_log_clean, "tmg_g41_roof_crane_", {"move", "capture", "end"}}}) {
    SCOPED_TRACE(each.room.name);
    Driver game;
    game.go_to(each.room);
    const Ref<obj_lever> first = players::await_lever(game);
    // The first way must be among the simple ones, at most simple_lever_ways, and the second above
    // that number, so the two checks together prove the step from easy to hard.
    EXPECT_LE(game.world().find<obj_lever_path>()->pick_way, simple_lever_ways);
    game.await<obj_drag_hand>(61);

    game.down(first->pos);
    // Halfway along the first stretch the lever is held but not yet done, so the pause falls in
    // the middle of a touch. It must let go of the lever, and trace_lever then has to manage with
    // a fresh touch.
    game.glide(lerp(first->pos, first->segment_end(), 0.5));
    pause_in_mid_touch(game);
    EXPECT_FALSE(first->md);
    players::trace_lever(game);

    players::await_lever(game);
    EXPECT_GT(game.world().find<obj_lever_path>()->pick_way, simple_lever_ways);
    EXPECT_EQ(game.world().find<obj_tracing_minigame_transport>()->stage, 2);
    game.play();
    for (const std::string& action : each.actions) EXPECT_EQ(game.heard(each.vehicle + action), 1) << action;
    EXPECT_GE(game.heard(each.vehicle + "engine"), 2);
    expect_clean(game);
  }
}

TEST(LeverEvents, TheTestRoomBringsOneWayAfterAnother) {
  Driver game({.build = Build::desktop});
  game.go_to(rm_test_room);
  // Its fades keep pace with a finger that rubs the lever.
  const auto rub_while = [&](const Ref<obj_lever>& lever, obj_lever::State state) {
    const Vec2 knob = lever->pos;
    game.down(knob);
    for (int rub = 0; rub < 50 && lever && lever->state == state; ++rub) game.move(knob + Vec2{rub % 2 * 60., 0});
    game.up();
  };
  for (int pull = 0; pull < 2; ++pull) {
    const Ref<obj_lever> lever = game.await<obj_lever>();
    rub_while(lever, obj_lever::State::coming);
    players::trace_lever(game);
    game.wait(30);
    rub_while(lever, obj_lever::State::going);
    // The old lever must be gone before the next round, or await could hand back the same one.
    ASSERT_FALSE(lever);
  }
  expect_clean(game);
}

struct PitGame : testing::Test {
  /// Taps as soon as that is allowed with the needle between those angles, and waits until it swings again.
  void tap_between(double low, double high) {
    // Both bounds are exclusive, and allow_tap must hold in the same frame as the angle, since a
    // tap at any other moment would not count.
    game.wait_until([&] { return catcher->allow_tap && gauge->angle > low && gauge->angle < high; });
    const double held = gauge->angle;
    game.tap({20, 550});
    // The second tap comes while the needle stands, and must neither move it nor count as another
    // try.
    game.tap({20, 550});  // an impatient child
    EXPECT_EQ(gauge->angle, held);
    game.wait_until([&] { return !gauge->stop; });
    EXPECT_NEAR(gauge->angle, held, 0.001);
  }
  void enter() {
    game.go_to(rm_pit_repair);
    gauge = game.await<obj_reaction_click_indicator>();
    catcher = game.await<obj_reaction_click_mask>();
  }

  Driver game;
  Ref<obj_reaction_click_indicator> gauge;
  Ref<obj_reaction_click_mask> catcher;
};

TEST_F(PitGame, GoodTapsFillAndQuickenAndWrongOnesOnlySlowTheNeedle) {
  enter();
  game.tap({20, 550});
  EXPECT_FALSE(gauge->stop) << "the gauge has not arrived";
  game.await<obj_click_hand>(150);

  struct Tap {
    double low, high;
    int stage, difficulty;
  };
  // Taken in order: a tap near -24 is wrong and leaves stage 0 and difficulty 1, the lowest seen
  // here; near 24 is good and gives 1 and 2; near -22 is good and gives 2 and 3; near 26 is wrong,
  // so the stage stays 2 and the difficulty falls to 2. The good zone thus reaches further on the
  // right than on the left.
  for (const Tap& tap : {Tap{-25, -23, 0, 1}, Tap{23, 25, 1, 2}, Tap{-23, -21, 2, 3}, Tap{25, 27, 2, 2}}) {
    SCOPED_TRACE(tap.low);
    tap_between(tap.low, tap.high);
    EXPECT_EQ(game.world().find<obj_pit_repair_ts>()->stage, tap.stage);
    EXPECT_EQ(gauge->difficulty_lvl, tap.difficulty);
  }
  game.play();
  // Both wrong sounds come from the two wrong taps above, so play() may add none, while the third
  // backfill is its own.
  EXPECT_EQ(game.heard("tmg_arrow_wrong"), 2);
  EXPECT_EQ(game.heard("tmg_g5_dumper_backfill"), 3);
  EXPECT_EQ(game.heard("tmg_g5_dumper_leave"), 1);
  expect_clean(game);
}

TEST(StreetEvents, TheSpaceKeyQuickensThePitAndRestartsALeverGameOnlyForDevelopers) {
  for (const Build build : {Build::player, Build::desktop}) {
    Driver game({.build = build});
    game.go_to(rm_pit_repair);
    game.key(Key::space);
    EXPECT_EQ(game.await<obj_reaction_click_indicator>()->difficulty_lvl, build == Build::desktop ? 2 : 1);

    game.go_to(rm_rescue);
    game.key(Key::space);
    game.wait(5);
    // The first entry counts as one, so a restart makes it two. The wait before it gives the
    // restart time to happen.
    EXPECT_EQ(game.count(Happening::Type::room, rm_rescue.name), build == Build::desktop ? 2 : 1);
  }
}

TEST(Boxes, OnlyTheLiveArrowDrivesAndEachTripTakesOneBoxOutOfSight) {
  Driver game({.size = screens::long_phone});
  game.go_to(rm_arrow_control);
  World& world = game.world();
  const auto controller = game.await<obj_arrow_controller>();
  const auto lift = game.await<obj_arrow_control_ts>();
  const auto hold_until_standing = [&] {
    // The live arrow is looked up at each press, because it changes sides once a box has been
    // taken.
    game.down(controller->live_arrow().pos);
    game.wait_until([&] { return lift->state == LiftState::standing; });
    game.up();
  };
  // The lift is drawn facing right, with a place for each kind of box on the fork ahead of it.
  const auto expect_fork_ahead = [&](int heading) {
    for (const char* seat : {"lift_box_0", "lift_box_1", "lift_box_2"}) {
      EXPECT_GT((lift->bone_pos(seat).x - lift->pos.x) * heading, 100) << seat;
    }
  };
  EXPECT_EQ(game.await<obj_click_hand>(61)->pos, controller->live_arrow().pos);
  expect_fork_ahead(1);

  const Ref<obj_arrow> left = world.find<obj_arrow>();
  // A drag from a point to itself is a press held in place. The arrow clicks, but the lift must
  // not leave its start.
  game.drag(left->pos, left->pos, 15);
  EXPECT_EQ(lift->pos, lift->start_pos());
  EXPECT_EQ(game.heard("tmg_g45_mini_lift_button"), 1) << "a grey arrow still answers";

  hold_until_standing();
  EXPECT_EQ(lift->figure.animation(), "idle_up");
  game.down(controller->live_arrow().pos);
  game.wait(12);
  // The pause takes the finger off the arrow in the middle of a drive, and the lift must come to a
  // stand by itself.
  pause_in_mid_touch(game);
  EXPECT_EQ(lift->state, LiftState::standing);

  game.down(controller->live_arrow().pos);
  game.wait_until([&] { return world.count<obj_arrow_control_item>() == 3; });
  // At the moment when the box count falls to three, the lift is already more than 180 beyond the
  // right edge, so no box vanishes in view.
  EXPECT_GT(lift->pos.x - 180, world.camera.right);
  game.wait_until([&] { return lift->state == LiftState::standing; });
  game.up();
  EXPECT_EQ(game.heard("tmg_g45_mini_lift_capture"), 1) << "it passed a second box on the way";
  EXPECT_EQ(game.await<obj_click_hand>(151)->pos, left->pos);
  expect_fork_ahead(-1);

  game.play();
  EXPECT_EQ(game.heard("tmg_g45_mini_lift_capture"), 4);
  expect_clean(game);
}

TEST(Boxes, ABoxPulsesOnlyWhileItIsToldTo) {
  Driver game;
  game.go_to(rm_arrow_control);
  const auto box = game.await<obj_arrow_control_item>();
  EXPECT_EQ(box->scale, both(0.7));
  box->start_pulse();
  game.wait(5);
  box->stop_pulse();
  // Gives a pulse that went on after stop_pulse time to carry the scale away from the expected
  // value.
  game.wait(5);
  EXPECT_NEAR(box->scale.y, 1.02, 0.001);
}

TEST(StreetEvents, AVehicleWhoseSkeletonFailsToLoadSendsTheChildBackToTown) {
  const AssetsWithout assets("transport");
  Driver game({.assets = assets.path()});
  for (const RoomId room : {rm_rescue, rm_log_clean, rm_pit_repair, rm_arrow_control}) {
    // Each round starts from the menu, so the count of one shows that the room was entered and not
    // entered again.
    game.until(rm_main_menu);
    room_goto_ext(game.world(), room);
    game.wait(10);
    EXPECT_EQ(game.count(Happening::Type::room, room.name), 1) << room.name;
    EXPECT_THAT(game.names(Happening::Type::log), Contains(HasSubstr(std::string(room.name) + " ends early")));
  }
  game.until(rm_main_menu);
  EXPECT_THAT(game.faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace wf::city_games
