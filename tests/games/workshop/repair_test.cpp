/*
 * Plays the repair room through a simulated game and checks that it can be won, paused, left alone
 * and edited by a developer. The helpers wait for a tool to come to rest, press on it and glide
 * its tip over the spots it still has to do, first with the grinder and then with the airbrush. A
 * tool disappears when its work is done, so the tests hold it in a Ref and check that before each
 * use.
 */
#include "games/town_games.hpp"
#include "games/workshop/repair/controller.hpp"
#include "games/workshop/repair/spots/outline.hpp"
#include "games/workshop/repair/tools/airbrush.hpp"
#include "games/workshop/repair/tools/grinder.hpp"

namespace wf::workshop {
namespace {

constexpr int reward = 5;  // a new player finds the repair in the service building, which pays less
constexpr int idle_wait = 5 * 30;

// Waits for the tool to exist and then to stop following, because callers press at its position
// and a tool still on the move would have left that place.
template <class Kind>
Ref<RepairTool> await_at_rest(Driver& game) {
  const Ref<RepairTool> tool = game.await<Kind>();
  game.wait_until([&] { return !tool->following(); });
  return tool;
}

/// The finger is still down afterwards.
void bring_to(Driver& game, const RepairTool& tool, Vec2 spot) { game.glide(spot - tool.build.tip - RepairTool::grip); }

/// Works every spot without lifting the finger.
template <class Kind>
void work_all(Driver& game) {
  const auto tool = await_at_rest<Kind>(game);
  // The press lands on the tool's own position; bring_to then subtracts tip and grip from the
  // spot, so that the tip and not the finger arrives there.
  game.down(tool->pos);
  while (tool && tool->md) tool->target ? game.wait() : bring_to(game, *tool, tool->spots_to_do().front()->pos);
  // Reached once the tool is gone or its md is false. Until then a tool with a target is left to
  // work, and one without is taken to the first spot left.
  game.up();
}

TEST(Repair, EveryVehicleIsMendedAndPaidForOnce) { expect_every_vehicle_wins(rm_g5_repair, reward); }

TEST(Repair, IsReachedFromTheTown) {
  Driver game;
  game.visit(rm_g5_repair);
  game.play();
  EXPECT_TRUE(game.in_room(rm_main_menu));
  expect_clean(game);
}

TEST(Repair, PauseWorksInEveryPhase) {
  // Each moment plays from the start of the room up to one phase: grinder in hand, airbrush at
  // work on a spot, lift below its top position, vehicle driving off. The later ones must
  // therefore repeat the earlier work.
  const Moment moments[] = {
      [](Driver& game) { game.down(await_at_rest<obj_g5_grinder>(game)->pos); },
      [](Driver& game) {
        work_all<obj_g5_grinder>(game);
        const auto airbrush = await_at_rest<obj_g5_brush>(game);
        game.down(airbrush->pos);
        bring_to(game, *airbrush, airbrush->spots_to_do().front()->pos);
        // A failed ASSERT leaves only this lambda, not the whole test.
        ASSERT_TRUE(airbrush->target);
      },
      [](Driver& game) {
        work_all<obj_g5_grinder>(game);
        work_all<obj_g5_brush>(game);
        game.wait_until([&] { return game.world().find<obj_g5_lift>()->height < obj_g5_lift::maxPos; });
      },
      [](Driver& game) {
        work_all<obj_g5_grinder>(game);
        work_all<obj_g5_brush>(game);
        game.wait_until([&] { return game.world().find<obj_g5_machine>()->driving_off(); });
      },
  };
  expect_pause_works(rm_g5_repair, reward, moments);
}

TEST(Repair, SurvivesTheMonkey) { expect_survives_monkey(rm_g5_repair, reward); }

TEST(Repair, IsWonWithAnEmptyPose) { expect_won_with_an_empty_pose(rm_g5_repair, reward); }

TEST(Repair, RustTooFaintToHaveAShapeCanStillBeGround) {
  const std::string folder = "transport/g5_dumper/repair/";
  // The path ends in a slash, so parent_path only strips that and still names the repair folder
  // itself.
  const AssetsWithout assets(std::filesystem::path(folder).parent_path());
  for (int part = 0; part < repair_parts; ++part) {
    assets.substitute(fmt::format("{}rust_{}.png", folder, part), "g3_fueling/spr_g3_glass.png");
  }
  Driver game({.assets = assets.path()});
  game.go_to(rm_g5_repair, vehicles::dumper);
  // Proves that the substitute picture is in use before the game is played with it.
  ASSERT_LT(game.await<obj_g5_damage>()->box().width(), 40);
  game.play(3000);
  EXPECT_THAT(game.faults(), testing::IsEmpty());
}

TEST(Repair, DevelopersCanMoveASpotAndLogItsPlace) {
  Driver game({.build = Build::desktop});
  game.until(rm_main_menu);
  // Escape goes down before the room is entered and is not released during the test.
  game.platform().input.key_down(Key::escape);
  game.go_to(rm_g5_repair, vehicles::dumper);
  const auto spot = game.await<obj_g5_damage>();
  // The drag moves the spot by 10 and the right arrow by one more, hence 11 across; the drag alone
  // gives the -20.
  const Vec2 place = get_tran_damaged(game.world(), vehicles::dumper).at(spot->ind) + Vec2{11, -20};
  game.drag(spot->pos, spot->pos + Vec2{10, -20});
  game.key(Key::right);
  game.key(Key::digit_3);
  EXPECT_EQ(spot->sprite(), spot->fresh);
  game.key(Key::enter);
  EXPECT_THAT(game.names(Happening::Type::log),
              testing::Contains(fmt::format("\t\tret[ri++]=array({},{});", place.x, place.y)));
  expect_clean(game);
}

TEST(Repair, BothToolsReachAllFiveSpotsBelowABanner) {
  Launch launch;
  launch.services.ads = ServiceSettings::Ads::demo;
  on_every_screen(
      [](Driver& game) {
        game.go_to(rm_g5_repair);
        await_banner(game);
        for (const VehicleType type : vehicles::all) {
          SCOPED_TRACE(get_transport_name(game.world(), type));
          game.go_to(rm_g5_repair, type);
          World& world = game.world();
          const Vec2 origin = game.await<obj_g5_machine>()->pos;
          EXPECT_EQ(world.count<obj_g5_damage>(), 3);
          // The hand is stopped before the spots it may be showing are destroyed.
          world.find<obj_g5_help_controller>()->stop_hand();
          world.destroy_all<obj_g5_damage>();
          // A visit brings three spots, so one for every part is created here, placed from the
          // vehicle's origin.
          for (int part = 0; part < repair_parts; ++part) world.create<obj_g5_damage>(origin, -2, type, part);
          expect_win(game, reward);
        }
      },
      launch);
}

TEST(Repair, LeftAloneItShowsEachTutorialAndThenHints) {
  Driver game;
  game.go_to(rm_g5_repair);
  const auto expect_lesson = [&](const Ref<RepairTool>& tool) {
    SCOPED_TRACE(tool->build.skeleton);
    EXPECT_TRUE(watch_hand(game, 1) == tool.get());
    for (int hint = 0; hint < 2; ++hint) EXPECT_FALSE(watch_hand(game, 2 * idle_wait));
    // The demonstration itself finishes one of the three spots, which leaves two, yet the tutorial
    // stays due.
    EXPECT_EQ(tool->spots_to_do().size(), 2);
    EXPECT_TRUE(setting(game, tool->build.tutorial_due)) << "only the child's own work ends a tutorial";
  };
  expect_lesson(await_at_rest<obj_g5_grinder>(game));
  work_all<obj_g5_grinder>(game);
  EXPECT_FALSE(setting(game, keys::repair_tutorial_grinder));
  expect_lesson(await_at_rest<obj_g5_brush>(game));
}

TEST(Repair, AnInterruptedTutorialComesAgain) {
  Driver game;
  game.go_to(rm_g5_repair);
  const auto grinder = await_at_rest<obj_g5_grinder>(game);
  game.drag(grinder->pos, {950, 450}, 20);
  EXPECT_TRUE(watch_hand(game, 30) == grinder.get());
}

TEST(Repair, ATutorialOnTheLastSpotLetsTheToolGo) {
  Driver game;
  // With the grinder's tutorial already done, the airbrush is the first tool to be demonstrated.
  game.put("setting.json", "repair_tutorial_grinder", "false");
  game.go_to(rm_g5_repair);
  World& world = game.world();
  while (world.count<obj_g5_damage>() > 1) world.find<obj_g5_damage>().destroy();
  work_all<obj_g5_grinder>(game);
  const auto airbrush = await_at_rest<obj_g5_brush>(game);
  // No finger is down here: the demonstration alone finishes the last spot, and the tool must
  // leave afterwards.
  game.wait_until([&] { return !airbrush; });
  while (game.in_room(rm_g5_repair)) {
    ASSERT_FALSE(world.exists<obj_drag_hand>());
    game.wait();
  }
  expect_clean(game);
}

TEST(Repair, TheOutlineHugsItsShapeAndIsNeverEmpty) {
  const Rect box = Rect::around({200, 100}, both(100));
  // The ellipse is 80 across, so its edge lies 40 from the centre and the outline may run 39 to 47
  // from it. A ring of radius 43 is about 270 long, room for some sixteen points more than 16
  // apart.
  const auto outline = object_poly_in({Mask::ellipse(Rect::around({}, both(80))), {box.centre()}}, box, 10, 16);
  ASSERT_GE(outline.size(), 10);
  for (std::size_t i = 1; i < outline.size(); ++i) {
    EXPECT_NEAR(distance(outline[i], box.centre()), 43, 4);
    EXPECT_GT(distance(outline[i], outline[i - 1]), 16);
  }
  EXPECT_EQ(object_poly_in({}, box, 10, 16).size(), 1);
}

}  // namespace
}  // namespace wf::workshop
