/*
 * Plays police races from the room's entry to their end and checks what they save, pay, show and
 * replay. A test builds a Driver, enters rm_race through go_to or start_race, moves the frames on
 * with play or wait, and then reads the saved files, the recorded happenings or the instances in
 * the world. Two tests put their own function in frame_runner before the room is entered, so that
 * they can sample the world after each frame. The seed given to a Driver fixes the race, which
 * lets runs be compared.
 */
#include <fmt/core.h>

#include "engine/graphics/mask.hpp"
#include "games/police/pickups.hpp"
#include "games/police/road/bridge.hpp"
#include "games/police/road/platform.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/robbers/robber.hpp"
#include "games/police/scenery.hpp"
#include "interface/pause/pause.hpp"
#include "race_fixture.hpp"

namespace wf::police {
namespace {

// Reads the saved file rather than the running game, so a reward counts here once it has been
// written.
int coins(Driver& game) { return game.get("user_data.json").at("coin_cnt").get<int>(); }

// Counts the records instead of looking for one, so that a finish reported twice shows as 2.
int reports_of_finish(const Driver& game) {
  return static_cast<int>(std::ranges::count_if(
      game.happenings(), [](const Recorded& each) { return each.value.find("event_finish") != each.value.npos; }));
}

/// Whether the view shows some of the road: a segment's tarmac, a bridge's plank or a raised section's plate.
bool road_in_view(World& world) {
  const Rect view = world.camera;
  for (Segment& segment : world.all<Segment>()) {
    // Samples the part of the segment inside the view at steps of 16. For a segment wholly
    // outside, the start lies past the end and nothing is sampled: a view from 1000 to 2024 and a
    // segment from 400 to 900 give a loop from 1000 to 900.
    for (double x = std::max(view.left, segment.pos.x); x <= std::min(view.right, segment.right_x()); x += 16) {
      const double line = road_height(segment, x);
      if (line + surface_depth > view.top && line < view.bottom) return true;
    }
  }
  // Bridge and platform pieces count by their position alone, so one that merely reaches into the
  // view with an edge is not enough.
  const auto seen = [&](const Instance& piece) { return view.contains(piece.pos); };
  const auto plate = [&](const PlatformPiece& piece) {
    // A deactivated piece is no road, and neither is a piece of another type, such as a trigger.
    return !piece.deactivate && (piece.type == PlatformType::platform || piece.type == PlatformType::ramp) &&
           seen(piece);
  };
  return std::ranges::any_of(world.all<BridgePiece>(), seen) || std::ranges::any_of(world.all<PlatformPiece>(), plate);
}

class RaceLevel : public testing::TestWithParam<int> {};

TEST_P(RaceLevel, IsWonByTouchSavedAndPaidOnce) {
  const int level = GetParam();
  on_every_screen([&](Driver& game) {
    game.go_to(rm_race, level);
    const int before = coins(game);
    game.play();
    EXPECT_TRUE(game.in_room(rm_main_menu));
    // The tutorial and level 1 both leave 2 in the save, while level 5 leaves 6.
    EXPECT_EQ(saved_level(game), level == 0 ? 2 : level + 1);
    EXPECT_FALSE(game.get("policeracing_save.json").at("race_tutorial").get<bool>());
    // The reports are counted after these extra frames in the menu, so that a second one arriving
    // late would be caught.
    game.wait(100);
    EXPECT_GT(coins(game), before);
    EXPECT_EQ(reports_of_finish(game), 1);
    EXPECT_EQ(game.heard("game_policeracing/sounds/snd_race_progress_lvlup"), 1);
  });
}

/// From the first frame in which the car stands on the road to the last, ramp jumps and raised sections included.
TEST_P(RaceLevel, ShowsTheWholeCarAndSomeRoadInEveryFrame) {
  on_every_screen([&](Driver& game) {
    int frames = 0;
    std::vector<std::int64_t> car_cut, road_gone;
    // The function takes over the running of a frame, so it has to call run_frame itself. It
    // samples afterwards, when the camera and the car have both moved.
    game.frame_runner = [&](World& world) {
      world.run_frame();
      const auto car = world.find<PoliceCar>();
      if (!car || !world.in_room(rm_race)) return;
      ++frames;
      const Rect box = car->box();
      // The box is an upright rectangle, so two opposite corners inside the view mean that all of
      // it is inside.
      if (!world.camera.contains(box.top_left()) || !world.camera.contains(box.bottom_right())) {
        car_cut.push_back(world.frame());
      }
      if (!road_in_view(world)) road_gone.push_back(world.frame());
    };
    game.go_to(rm_race, GetParam());
    game.play();
    // Without this lower bound, a race in which no frame was sampled would pass with both lists
    // empty.
    EXPECT_GT(frames, 100);
    EXPECT_THAT(car_cut, testing::IsEmpty());
    EXPECT_THAT(road_gone, testing::IsEmpty());
  });
}

/// The meadow in front of the road fills the squarest screen below the road, yet leaves every road in sight, a
/// tunnel's lower road and a bridge's planks included, with the verge under it and the feet of whoever stands there.
TEST(PoliceRace, TheNearMeadowFillsTheScreenBelowTheRoadAndCoversNoRoad) {
  for (const PixelSize size : {screens::tablet, screens::wide}) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game({.size = size});
    int frames = 0;
    int filled = 0;
    std::vector<std::string> covered;
    game.frame_runner = [&](World& world) {
      world.run_frame();
      const auto meadow = world.find<NearMeadow>();
      if (!meadow || !world.in_room(rm_race)) return;
      ++frames;
      const Rect view = world.camera;
      // Adds 1 when the meadow, a quarter of the way across the view, begins more than 40 above
      // the lower edge.
      filled += meadow->top_at(view.left + view.width() / 4) < view.bottom - 40;
      constexpr double verge_and_feet = 90;
      for (Segment& segment : world.all<Segment>()) {
        for (double x = std::max(view.left, segment.pos.x); x <= std::min(view.right, segment.right_x()); x += 16) {
          const double line = road_height(segment, x);
          // Heights grow downwards. For a road line at 500, a meadow that begins at 589 covers the
          // verge and one at 590 does not; a road line below the view is not judged.
          if (line < view.bottom && meadow->top_at(x) < line + verge_and_feet) {
            covered.push_back(
                fmt::format("{}road at {:.0f} in frame {}", segment.tunnel_floor ? "lower " : "", x, world.frame()));
          }
        }
      }
      for (const BridgePiece& piece : world.all<BridgePiece>()) {
        const Rect box = piece.box();
        if (view.contains(piece.pos) && meadow->top_at(box.centre().x) < box.bottom) {
          covered.push_back(fmt::format("bridge at {:.0f} in frame {}", piece.pos.x, world.frame()));
        }
      }
    };
    game.go_to(rm_race, 3);
    game.play();
    EXPECT_TRUE(game.in_room(rm_main_menu));
    EXPECT_THAT(covered, testing::IsEmpty());
    if (size == screens::tablet) {
      // Multiplying before dividing keeps the whole-number sum right: 1000 frames ask for more
      // than 750 filled ones.
      EXPECT_GT(filled, frames * 3 / 4) << filled << " of " << frames;
    }
  }
}

/// A cash machine stands on the verge in front of the road, nearer than the lane in which the car drives, so that
/// the car, drawn behind it, passes behind it rather than through it.
TEST(PoliceRace, TheCashMachinesStandOnTheVergeInFrontOfTheCarsLane) {
  constexpr int solid = 160;
  constexpr double kerb = 24;  // below the line on which the wheels roll: the near half of the tarmac
  for (const int level : {0, 3, 5}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Driver game;
    start_race(game, level);
    game.await<CashMachine>();
    game.wait(2);  // it has settled on the road
    for (const CashMachine& machine : game.world().all<CashMachine>()) {
      // Looks for the road from 300 above the machine to 300 below it, so its own standing height
      // need not match the road's line.
      const auto segment = segment_crossed(game.world(), machine.pos.x, machine.pos.y - 300, machine.pos.y + 300);
      ASSERT_TRUE(segment);
      const double wheels = road_height(*segment, machine.pos.x) + surface_depth;
      const std::optional<Rect> seen =
          Mask::of(machine.figure, solid, {machine.pos, machine.scale, machine.angle}).bounds();
      ASSERT_TRUE(seen);
      EXPECT_GT(seen->bottom, wheels + kerb) << "its foot is in the car's lane, at " << machine.pos.x;
      // wheels already holds surface_depth, so taking it off again measures below_road from the
      // road's own line.
      EXPECT_LT(seen->bottom, wheels + NearMeadow::below_road - surface_depth) << "it stands below the verge";
    }
  }
}

// The names use letters, digits and underscores, as GoogleTest asks, and the values serve both
// parameterised tests above.
INSTANTIATE_TEST_SUITE_P(TutorialAndFirstLevels, RaceLevel, testing::Values(0, 1, 2, 3, 4, 5), [](const auto& info) {
  return info.param == 0 ? "tutorial" : fmt::format("level_{}", info.param);
});

TEST(PoliceRace, TheTutorialIsSavedAsSeenFromItsFirstFrame) {
  Driver game;
  start_race(game, 0);
  // Nothing has been played yet beyond the car's arrival, so the flag cannot come from a finished
  // race.
  EXPECT_FALSE(game.get("policeracing_save.json").at("race_tutorial").get<bool>());
  // Left before its end, it is not played again: the next race is a plain one.
  game.go_home();
  game.go_to(rm_race);
  EXPECT_FALSE(tutorial(game.world()));
  EXPECT_NE(game.world().find<RaceController>()->parts().road.seed(), 1U);
}

TEST(PoliceRace, ASeedAndTheSameTouchesReplayExactly) {
  const auto run = [](std::uint64_t seed) {
    Driver game({.seed = seed});
    start_race(game, 2);
    game.wait(600);
    game.tap(car_of(game).pos);
    game.wait(300);
    // The pair carries copies out, since the Driver and its car end with this function.
    return std::pair{game.hash(), car_of(game).pos};
  };
  const auto first = run(5);
  const auto again = run(5);
  EXPECT_EQ(first.first, again.first);
  EXPECT_EQ(first.second, again.second);
  // A different seed has to change the hash, or the equal hashes above would prove nothing.
  EXPECT_NE(run(6).first, first.first);
}

TEST(PoliceRace, PausedInMidChaseItComesBackWithNothingDoubled) {
  Driver game;
  // The reference is used again after the pause, so the test relies on the same controller living
  // on while rm_pause is open.
  RaceController& race = start_race(game, 1);
  until_chasing(game);
  game.wait(20);
  const int bodies = race.parts().physics.body_count();
  const int joints = race.parts().physics.joint_count();
  const Vec2 speed = car_of(game).velocity();

  game.key(Key::back);
  game.until(rm_pause);
  game.wait(30);
  game.tap(game.await<obj_pBack>()->pos);
  game.until(rm_race);
  EXPECT_EQ(race.parts().physics.body_count(), bodies);
  EXPECT_EQ(race.parts().physics.joint_count(), joints);
  EXPECT_NEAR(car_of(game).velocity().x, speed.x, 1);

  game.play();
  EXPECT_TRUE(game.in_room(rm_main_menu));
  expect_clean(game);
}

TEST(PoliceRace, CanStillBeWonAfterAMonkey) {
  for (const std::uint64_t seed : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Driver game({.seed = seed});
    game.go_to(rm_race, 2);
    for (int spell = 0; spell < 10; ++spell) {
      game.monkey(100);
      game.wait_until([&] { return game.settled(); });
      // A pause left open by the monkey is resumed first, which keeps the race under way; the
      // check after it enters a new race when the taps led somewhere else.
      if (const auto resume = game.world().find<obj_pBack>()) {
        game.tap(resume->pos);
        game.until(rm_race);
      }
      if (!game.in_room(rm_race)) game.go_to(rm_race, 2);
    }
    game.play();
    EXPECT_TRUE(game.in_room(rm_main_menu));
    expect_clean(game);
  }
}

}  // namespace
}  // namespace wf::police
