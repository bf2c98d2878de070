#include <set>
#include "games/police/junk.hpp"
#include "games/police/parts.hpp"
#include "games/police/pickups.hpp"
#include "games/police/road/bridge.hpp"
#include "games/police/road/height.hpp"
#include "games/police/road/platform.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/road/tunnel.hpp"
#include "games/police/robbers/robber.hpp"

#include "race_fixture.hpp"

namespace wf::police {
namespace {

TEST(RoadHeight, StartsAtTheSameHeightForEverySeedAndFollowsItsSeed) {
  for (const std::uint64_t seed : {0ULL, 1ULL, 77ULL, 99'999'999'999ULL}) {
    EXPECT_DOUBLE_EQ(noise(0, seed), -0.2817909838631749) << seed;
    EXPECT_NEAR(road_height_at(0, seed), 370.3104, 1e-4) << seed;
  }
  const std::array expected{368.0825, 358.0156, 342.6974, 326.4384};
  for (int column = 1; column <= 4; ++column) {
    EXPECT_NEAR(road_height_at(column, 1), expected.at(column - 1), 1e-4) << column;
  }
  for (std::int64_t column = 0; column < 5000; ++column) {
    const double height = road_height_at(column, 123'456'789'012ULL);
    ASSERT_GE(height, 5);
    ASSERT_LT(height, 575);
  }
}

/// The car on a generated road, chasing all the way: no robber or junk gets in its way, and the platform's flash and
/// the tunnels' signs are tapped as the child would. It must keep going over every hill, bridge and platform, and
/// through every tunnel.
struct Drive {
  double cruise_frame = -1;
  double slowest_climb = 1e9;
  int stalls = 0;
  int gaps_jumped = 0;
  int gaps_fallen = 0;
  int bridges_crossed = 0;
  int tunnels_entered = 0;
  int tunnels_left = 0;
};

Drive drive_road(std::uint64_t seed, int frames) {
  Driver game({.seed = seed});
  start_race(game, 1);
  World& world = game.world();
  Drive drive;
  double furthest = -1e9;
  int still = 0;
  std::set<std::uint64_t> crossed;
  for (int frame = 0; frame < frames; ++frame) {
    PoliceCar& car = car_of(game);
    car.chasing = true;
    world.destroy_all<Robber>();
    world.destroy_all<Junk>();
    for (PlatformPiece& trigger : world.all<PlatformPiece>()) {
      const bool before_gap = trigger.type == PlatformType::trigger && trigger.pos.x - car.pos.x < 700 &&
                              trigger.pos.x > car.pos.x && !car.boosted;
      if (before_gap) car.boost_request();
    }
    for (TunnelSign& sign : world.all<TunnelSign>()) {
      if (sign.pos.x > car.pos.x + 150 && sign.pos.x < car.pos.x + 600) sign.send_press();
    }
    const bool was_in_tunnel = car.in_tunnel;
    const std::size_t triggers = static_cast<std::size_t>(std::ranges::count_if(
        world.all<PlatformPiece>(), [](const auto& piece) { return piece.type == PlatformType::trigger; }));
    const bool section_was_on =
        std::ranges::any_of(world.all<PlatformPiece>(), [](const auto& piece) { return !piece.deactivate; });
    game.wait();
    const auto triggers_now = static_cast<std::size_t>(std::ranges::count_if(
        world.all<PlatformPiece>(), [](const auto& piece) { return piece.type == PlatformType::trigger; }));
    if (triggers_now < triggers) {
      const bool switched_off =
          section_was_on &&
          std::ranges::all_of(world.all<PlatformPiece>(), [](const auto& piece) { return piece.deactivate; });
      ++(switched_off ? drive.gaps_fallen : drive.gaps_jumped);
    }
    if (car.in_tunnel != was_in_tunnel) ++(car.in_tunnel ? drive.tunnels_entered : drive.tunnels_left);
    for (const BridgePiece& post : world.all<BridgePiece>()) {
      if (!post.corner || post.left || car.pos.x < post.pos.x + 100 || crossed.contains(post.id())) continue;
      crossed.insert(post.id());
      // Over, and not down in the gap: the car stands about as high as the far side's road.
      if (car.pos.y < post.pos.y + 60) ++drive.bridges_crossed;
    }
    if (drive.cruise_frame < 0 && car.velocity().x >= 12) drive.cruise_frame = frame;
    // Up a hill of the road itself, both wheels on it: the platforms' ramps give the car a push of their own.
    const bool climbing = car.front_col && car.back_col && car.angle > 20 && car.angle < 90;
    if (climbing) drive.slowest_climb = std::min(drive.slowest_climb, car.speed());
    if (car.pos.x > furthest + 0.5) {
      furthest = car.pos.x;
      still = 0;
    } else if (++still == 90) {
      ++drive.stalls;
    }
  }
  return drive;
}

TEST(RaceCar, CruisesClimbsAndJumpsOnThirtyRoads) {
  int jumped = 0;
  int bridges = 0;
  int tunnels = 0;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(testing::Message() << "road " << seed);
    const Drive drive = drive_road(seed, 1800);
    EXPECT_GE(drive.cruise_frame, 0);
    EXPECT_LT(drive.cruise_frame, 150);
    EXPECT_EQ(drive.stalls, 0);
    EXPECT_GT(drive.slowest_climb, 1);
    EXPECT_EQ(drive.gaps_fallen, 0);
    EXPECT_GE(drive.tunnels_left, drive.tunnels_entered - 1);
    jumped += drive.gaps_jumped;
    bridges += drive.bridges_crossed;
    tunnels += drive.tunnels_left;
  }
  // The roads are long enough to hold platforms, bridges and tunnels, so the car has met them all.
  EXPECT_GT(jumped, 10);
  EXPECT_GT(bridges, 10);
  EXPECT_GT(tunnels, 10);
}

// Behind the road and the meadow in front, the sky and the hills are drawn only where they show: a line drawn too low
// over a bridge's gap, a tunnel or a slope would leave the cleared screen bare there.
TEST(RaceLook, LeavesNothingBareBehindTheRoadAndTheMeadow) {
  for (const PixelSize size : {PixelSize{2400, 1080}, screens::tablet}) {
    Driver game({.size = size}, Rendering::on_demand);
    start_race(game, 1);
    for (int look = 0; look < 10; ++look) {
      game.wait(150);
      EXPECT_EQ(bare_pixels(game.screen()), 0) << size << " at frame " << game.frame();
    }
  }
}

TEST(Road, KeepsAboutAsManySegmentsAsTheViewNeeds) {
  Driver game({.size = screens::long_phone});
  start_race(game, 1);
  int most = 0;
  for (int frame = 0; frame < 3000; frame += 10) {
    game.wait(10);
    most = std::max(most, game.world().count<Segment>());
  }
  EXPECT_LT(most, 60);
}

/// A segment made with parts of its own, with no race about it.
TEST(Road, ASegmentFarBehindGoesAndGivesItsPlaceBackAndOneFarAheadHides) {
  struct Case {
    double x;
    bool tunnel_floor;
    bool gone;
    bool given_back;
    bool shown;
  };
  for (const Case& each : {Case{400, false, true, true, false},
                           {400, true, true, false, false},
                           {600, false, false, false, true},
                           {2500, false, false, false, true},
                           {2600, false, false, false, false}}) {
    SCOPED_TRACE(testing::Message() << each.x << (each.tunnel_floor ? " under a tunnel" : ""));
    RaceParts race;
    Driver game;
    race.camera = {.x = 1000, .y = 0, .width = 1024, .height = 768};
    race.road.begin(1);
    const auto segment = game.world().create<Segment>({each.x, 300}, depths::road, race);
    segment->tunnel_floor = each.tunnel_floor;
    segment->build();
    EXPECT_EQ(game.world().count<SurfacePiece>(), 2);
    segment->check();
    EXPECT_EQ(!segment, each.gone);
    EXPECT_EQ(game.world().count<SurfacePiece>(), each.gone ? 0 : 2);
    EXPECT_EQ(race.road.has_room(), each.given_back);
    if (!each.gone) {
      EXPECT_EQ(segment->visible, each.shown);
    }
  }
}

}  // namespace
}  // namespace wf::police
