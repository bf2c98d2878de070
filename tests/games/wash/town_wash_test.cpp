/*
 * Plays the town wash from the first foam to the vehicle's departure, and checks its help and its
 * drawn layers. The helpers build on one another: foaming brings the brush, a stroke there and
 * back with it brings the water gun, and another such stroke ends the wash. Some helpers leave the
 * finger down on purpose, so the caller has to lift it or pause with it held. The tutorials depend
 * on saved settings and on idle time, and the picture tests compare screens before and after a
 * layer is changed.
 */
#include "games/common/plain_hand.hpp"
#include "games/town_games.hpp"
#include "games/wash/town/carrying_hint.hpp"
#include "games/wash/town/controller.hpp"
#include "games/wash/town/tools/pistol.hpp"
#include "games/wash/town/tools/rail_tools.hpp"
#include "interface/bar/bar.hpp"

namespace wf::wash {
namespace {

constexpr int reward = 15;
// 150 frames, the idle time after which the tests expect a hand to come.
constexpr int idle_wait = 5 * 30;

/// Three lazy sweeps, after which the finger is still down.
void foam(Driver& game) {
  game.down(game.await<FoamPistol>()->pos);
  // A zigzag in rows at heights 170, 290 and 410, taking 20 frames for each stretch and 120 in
  // all.
  for (const Vec2 corner : {Vec2{920, 170}, {300, 170}, {300, 290}, {920, 290}, {920, 410}, {300, 410}}) {
    game.glide(corner, 20);
  }
}

// Waits for more than the tool's existence: it must be running and no longer following, or a press
// at its position could miss or be ignored.
template <class Kind>
Ref<Kind> await_running(Driver& game) {
  const auto tool = game.await<Kind>();
  game.wait_until([&] { return tool->running() && !tool->following(); });
  return tool;
}

// Lifts the finger that foam left down, so the brush can be grabbed with a fresh press.
Ref<RailBrush> reach_brush(Driver& game) {
  foam(game);
  game.up();
  return await_running<RailBrush>(game);
}

// Draws the tool right to 900 first and then left to 100; the way back is what completes its pass.
void there_and_back(Driver& game, const Ref<RailTool>& tool) {
  game.down(tool->pos);
  game.glide({900, 300}, 15);
  game.glide({100, 300}, 15);
  game.up();
}

Ref<RailWaterGun> reach_water_gun(Driver& game) {
  there_and_back(game, reach_brush(game));
  return await_running<RailWaterGun>(game);
}

// Leaves the finger down in mid-stroke; callers pause in this state or lift it themselves.
void pull_halfway(Driver& game, const Ref<RailTool>& tool) {
  game.down(tool->pos);
  game.glide({500, 300});
}

TEST(TownWash, EveryVehicleIsWashedAndPaidForOnce) { expect_every_vehicle_wins(rm_wash, reward); }

TEST(TownWash, IsReachedFromTheTown) {
  Driver game;
  game.visit(rm_wash);
  expect_win(game, reward);
}

TEST(TownWash, PauseWorksInEveryPhase) {
  const Moment moments[] = {
      [](Driver& game) { game.down(game.await<FoamPistol>()->pos); },
      foam,
      [](Driver& game) { pull_halfway(game, reach_brush(game)); },
      [](Driver& game) { pull_halfway(game, reach_water_gun(game)); },
      [](Driver& game) {
        // With the rinse complete no tool is left to hold, so this moment covers a pause while the
        // vehicle drives away.
        there_and_back(game, reach_water_gun(game));
        game.wait_until([&] { return game.world().find<CarWashVehicle>()->driving_off(); });
      },
  };
  expect_pause_works(rm_wash, reward, moments);
}

TEST(TownWash, SurvivesTheMonkey) { expect_survives_monkey(rm_wash, reward); }

TEST(TownWash, ThreeSweepsFoamAnyVehicle) {
  Driver game;
  for (const VehicleType type : vehicles::all) {
    game.go_to(rm_wash, type);
    foam(game);
    // Checked with the finger still down: the brush has to appear from the foam alone, without
    // waiting for a release.
    EXPECT_TRUE(game.world().exists<RailBrush>()) << get_transport_name(game.world(), type);
    game.up();
  }
}

TEST(TownWash, LeftAloneItShowsEachTutorialAndThenHints) {
  Driver game;
  game.go_to(rm_wash);
  // The first idle wait must bring a hand that belongs to the tool, and the next two must not. The
  // pistol's flag stays set after it was shown and clears only once the child has foamed, while
  // those of the brush and the water gun clear with the showing.
  const auto expect_lesson = [&](const Ref<WashTool>& tool, SaveKey<bool> flag, bool still_due) {
    SCOPED_TRACE(flag.name);
    EXPECT_TRUE(watch_hand(game, idle_wait) == tool.get());
    EXPECT_EQ(setting(game, flag), still_due);
    for (int hint = 0; hint < 2; ++hint) EXPECT_FALSE(watch_hand(game, idle_wait + 30));
  };
  expect_lesson(game.await<FoamPistol>(), keys::wash_tutorial_pistol, true);
  const auto brush = reach_brush(game);
  EXPECT_FALSE(setting(game, keys::wash_tutorial_pistol));
  expect_lesson(brush, keys::wash_tutorial_brush, false);
  there_and_back(game, brush);
  expect_lesson(await_running<RailWaterGun>(game), keys::wash_tutorial_watergun, false);
}

TEST(TownWash, TheBrushIsStillShownAfterALongFoaming) {
  Driver game;
  game.go_to(rm_wash);
  const auto pistol = game.await<FoamPistol>();
  game.down(pistol->pos);
  // Walks the rows point by point: step 40 gives x = 920 - 8 * 20 = 760 and y = 170 + 1 * 120 =
  // 290. After 96 steps it starts again at the top.
  for (int step = 0; !pistol->finish; ++step) game.move({920.0 - step % 32 * 20, 170.0 + step / 32 % 3 * 120});
  game.move({1000, 100});
  // Holds the finger for longer than the idle time, so help for the brush would fall due while the
  // pistol is still held. It must not be lost by that, but come after the release.
  game.wait(idle_wait + 10);
  ASSERT_TRUE(pistol->md);
  game.up();
  EXPECT_TRUE(watch_hand(game, idle_wait).as<RailBrush>());
}

TEST(TownWash, ABrushLetGoInATutorialStaysInReach) {
  Driver game;
  // Written before the room is entered. With the brush's own tutorial marked as done, the tutorial
  // state seen below can only stem from the pistol's.
  game.put("setting.json", "wash_tutorial_brush", "false");
  game.go_to(rm_wash);
  game.await<obj_drag_hand>();  // the pistol's tutorial, which the child cuts short
  const auto brush = reach_brush(game);
  ASSERT_TRUE(game.world().find<CarWashHints>()->is_tutorial);
  pull_halfway(game, brush);
  game.up();
  game.wait(idle_wait);
  EXPECT_GE(brush->pos.x, RailTool::rail_start);
  expect_win(game, reward);
}

TEST(TownWash, NoHandComesForAToolThatHasGone) {
  Driver game;
  game.go_to(rm_wash);
  there_and_back(game, reach_water_gun(game));
  // Guards the test's own premise: if the timer were no longer running, the absence of a hand
  // below would prove nothing.
  ASSERT_TRUE(game.world().find<CarWash>()->until_water_gun_help.running());
  while (game.in_room(rm_wash)) {
    ASSERT_FALSE(game.world().exists<obj_drag_hand>());
    game.wait();
  }
  expect_clean(game);
}

TEST(TownWash, IsWonWithAnEmptyPose) { expect_won_with_an_empty_pose(rm_wash, reward); }

TEST(TownWash, TheCarryingHintTakesAToolThereAndBackUntilTheChildHasFoamed) {
  for (const auto mode : {CarryingHint::Mode::carry, CarryingHint::Mode::touch}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Driver game;
    // Keeps the pistol's own tutorial away, so that only the hint created here moves the pistol.
    game.put("setting.json", "wash_tutorial_pistol", "false");
    game.go_to(rm_wash);
    const auto pistol = game.await<FoamPistol>();
    const Vec2 home = pistol->pos;
    const auto show = [&] { return game.world().create<CarryingHint>(home, 0, pistol, Vec2{700, 220}, mode); };
    const auto hand = show();
    game.wait(35);
    EXPECT_NEAR(pistol->pos.x, 700, 1);
    game.wait(30);
    EXPECT_FALSE(hand);
    EXPECT_FALSE(pistol->md);
    EXPECT_NEAR(pistol->pos.x, home.x, 1);
    // The second hint is created after the first has ended. A touch has foamed by then, so the new
    // hint removes itself at once and its handle is already false; after mere carrying it stays.
    EXPECT_EQ(static_cast<bool>(show()), mode == CarryingHint::Mode::carry) << "only a touch makes foam";
    expect_clean(game);
  }
}

TEST(TownWash, OnePlainHandAtATimeShowsItsGestureAndGoes) {
  Driver game;
  game.go_to(rm_wash);
  const auto show = [&] {
    const auto hand = game.world().create<obj_g2_hand>({100, 100}, 0, Vec2{330, 100});
    hand->start();
    return hand;
  };
  const auto hand = show();
  // While the first hand lives, a second one must not survive its creation.
  EXPECT_FALSE(show());
  game.wait(35);
  EXPECT_EQ(hand->pos, hand->target);
  EXPECT_EQ(hand->figure.frame, 1);
  game.wait(20);
  EXPECT_EQ(hand->figure.frame, 0);
  game.wait(20);
  EXPECT_FALSE(hand);
}

TEST(TownWash, DevelopersCanPutOffTheHelpAndPickFromABar) {
  Driver game({.build = Build::desktop});
  game.go_to(rm_wash, vehicles::dumper);
  World& world = game.world();
  game.key(Key::up);  // with no bar
  game.key(Key::alt);
  // Stops 5 frames short of the idle time counted from the key, and the hand then has 10 frames to
  // come: between frames 145 and 155.
  game.wait(idle_wait - 5);
  EXPECT_FALSE(world.exists<obj_drag_hand>());
  game.await<obj_drag_hand>(10);

  // A vehicle other than the dumper, so the final check can tell a choice from the bar from a mere
  // restart.
  const VehicleType other = vehicles::mini_lift;
  create_bar(world, {world.create<obj_bar_element>({}, 0, other, get_transport_collection(world, other))},
             world.state<BarStates>().wash_bar_state);
  game.key(Key::up);
  game.until(rm_wash);
  EXPECT_EQ(game.await<CarWashVehicle>()->transport, other);
  expect_clean(game);
}

/// How many pixels differ plainly between two pictures of the room, on the vehicle and off it.
std::pair<int, int> differences(const Image& a, const Image& b, const Shape& vehicle) {
  std::pair<int, int> on_and_off;
  const Rect near = vehicle.box()->grown(30);
  for (int y = round_to_int(near.top); y < near.bottom; y += 2) {
    for (int x = round_to_int(near.left); x < near.right; x += 2) {
      // Adds up the differences of the first and third channels: 7 and 4 make 11 and are ignored,
      // 7 and 5 make 12 and count.
      if (std::abs(a.at(x, y)[0] - b.at(x, y)[0]) + std::abs(a.at(x, y)[2] - b.at(x, y)[2]) < 12) continue;
      // The circle of radius 1 around the pixel's centre lets softened edge pixels count as on the
      // vehicle.
      ++(vehicle.overlaps_circle({x + 0.5, y + 0.5}, 1) ? on_and_off.first : on_and_off.second);
    }
  }
  return on_and_off;
}

TEST(TownWash, MudFoamAndWetShineLieOnTheVehicleOnly) {
  Driver game({.size = {1024, 575}}, Rendering::on_demand);
  // The two whose layers are laid out differently: one is scaled, and the other's mud is shifted.
  for (const VehicleType type : {vehicles::concrete_pump, vehicles::mini_lift}) {
    SCOPED_TRACE(get_transport_name(game.world(), type));
    game.go_to(rm_wash, type);
    game.world().destroy_all<FoamPistol>();
    const auto vehicle = game.await<CarWashVehicle>();
    // Mud shows right of dirt_x and foam left of soap_x. Thus (ref_width, 0) is bare, (0, 0) all
    // mud and (ref_width, ref_width) all foam.
    const auto picture = [&](double dirt_x, double soap_x) {
      vehicle->coat.dirt_x = dirt_x;
      vehicle->coat.soap_x = soap_x;
      game.wait();
      return game.screen();
    };
    const Image clean = picture(ref_width, 0);
    struct Layer {
      Image picture;
      int least_on;
    };
    std::vector<Layer> layers{{picture(0, 0), 10000}, {picture(ref_width, ref_width), 10000}};
    // Must follow the foam picture: from here the same two positions show the wet shine instead.
    vehicle->coat.start_rinse();
    layers.push_back({picture(ref_width, ref_width), 4000});  // all rinsed and still wet, which is fainter
    for (const Layer& layer : layers) {
      const auto [on, off] = differences(clean, layer.picture, vehicle->silhouette);
      EXPECT_GT(on, layer.least_on);
      EXPECT_EQ(off, 0);
    }
  }
}

TEST(TownWash, TheSudsThatHaveSettledGoWhereTheBrushPassesAndStayBeyondIt) {
  Driver game({.size = {1024, 575}}, Rendering::on_demand);
  game.go_to(rm_wash, vehicles::dumper);
  game.world().destroy_all<FoamPistol>();
  // The pistol was destroyed above, so its pending help has no tool left to show and is stopped.
  game.await<CarWash>()->until_pistol_help.stop();
  const auto vehicle = game.await<CarWashVehicle>();
  const auto picture = [&] {
    game.wait();
    return game.screen();
  };
  // Taken before any suds are added, since both counts below compare against it.
  const Image bare = picture();
  for (const GridPoint& point : vehicle->fine_grid.points()) {
    vehicle->suds.add(point.pos, vehicle->silhouette, game.world().random());
  }
  game.wait(20);  // long enough for each blob to swell and settle
  const Rect body = *vehicle->silhouette.box();
  const double edge = body.centre().x;
  vehicle->suds.wipe_left_of(edge);
  const Image wiped = picture();
  // Beside the edge, blobs on either side of it overlap it.
  constexpr double overlap = 30;
  const auto changed = [&](double from, double to) {
    int count = 0;
    for (int y = round_to_int(body.top) - 30; y < body.bottom + 30; y += 2) {
      for (int x = round_to_int(from); x < to; x += 2) {
        if (std::abs(bare.at(x, y)[0] - wiped.at(x, y)[0]) + std::abs(bare.at(x, y)[2] - wiped.at(x, y)[2]) >= 12) {
          ++count;
        }
      }
    }
    return count;
  };
  EXPECT_EQ(changed(body.left - overlap, edge - overlap), 0);
  // One pixel in four is sampled, so 1000 stand for about 4000 on the screen.
  EXPECT_GT(changed(edge + overlap, body.right), 1000);
}

}  // namespace
}  // namespace wf::wash
