/*
 * Follows a driver who walks in from beyond the edge of the view, jumps into the assembled vehicle
 * and disappears, after which the vehicle starts its engine. The first tests make the driver
 * directly in a world, while the later ones go to a stage's puzzle and place the parts until he
 * appears. Order in time is judged by comparing frames: heard_at finds a sound's first frame in
 * the recorded happenings, and that is set against the frame in which the driver vanished or the
 * last part went in.
 */
#include "games/puzzles/railway_fixture.hpp"
#include "support/bare_rooms.hpp"
#include "support/vehicle_kinds.hpp"

namespace wf::railway_puzzle {
namespace {

constexpr std::string_view footsteps = "trains_game/sounds/bld_london/gc_driver_top";
constexpr std::string_view cabin = "trains_game/sounds/bld_london/gc_driver_cabin";

/// The frame in which that sound was first heard.
std::optional<std::int64_t> heard_at(const Driver& game, std::string_view sound) {
  for (const Recorded& happening : game.happenings()) {
    if (happening.type == Happening::Type::sound && happening.name == sound) return happening.frame;
  }
  return std::nullopt;
}

TEST(WalkingDriver, OneWhoStopsBeyond550ComesFromTheRightAndClimbsAboardFacingRight) {
  struct Case {
    double finish_x;
    bool from_right;
  };
  for (const Case walk : {Case{550, false}, Case{551, true}}) {
    SCOPED_TRACE(walk.finish_x);
    BareGame game;
    const Rect view = game.world().state<Screen>().view();
    // The start handed over is the left one in both cases; for 551 the driver must still begin at
    // the right one, view.right + 100.
    const auto driver = vodila_create(game.world(), view.left - 100, 560, walk.finish_x, "mashinist");
    EXPECT_EQ(driver->right_start, walk.from_right);
    EXPECT_EQ(driver->pos.x, walk.from_right ? view.right + 100 : view.left - 100);
    EXPECT_EQ(driver->scale.x, walk.from_right ? -1 : 1);
    EXPECT_EQ(game.heard(footsteps), 1);
    game.wait_until([&] { return !driver->run; }, 200, "the driver's arrival");
    // Measured in the direction of the walk, so overshooting is positive either way: coming from
    // the right to 551 and stopping at 549 gives 2. He must have reached the point, but passed it
    // by less than one step.
    const double beyond = walk.from_right ? walk.finish_x - driver->pos.x : driver->pos.x - walk.finish_x;
    EXPECT_THAT(beyond, testing::AllOf(testing::Ge(0), testing::Lt(BoardingDriver::walking_speed)));
    EXPECT_EQ(driver->scale.x, 1);
    EXPECT_TRUE(driver->figure.animation().starts_with("jump"));
    EXPECT_EQ(game.heard(cabin), 1);
    EXPECT_EQ(game.count(Happening::Type::sound_end, footsteps), 1);
    game.wait_until([&] { return !driver; }, 60, "the driver gone into the cab");
  }
}

TEST(WalkingDriver, StartsJustOffTheEdgeOfTheViewOnEveryScreen) {
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    BareGame game(bare_room, {.size = size});
    const Rect view = game.world().state<Screen>().view();
    const auto drivers = [&](std::string_view from) {
      return first_railway_vehicle(game.world(), [&](const VehicleEntry& vehicle) {
        // A vehicle with a driver but no side of its own counts as left.
        return vehicle.text("driver.skin") && vehicle.text("driver.from").value_or("left") == from;
      });
    };
    const std::string from_left = drivers("left"), from_right = drivers("right");
    const std::string driverless = first_railway_vehicle(
        game.world(), [](const VehicleEntry& vehicle) { return !has_fact(vehicle, "driver.skin"); });
    ASSERT_FALSE(from_left.empty() || from_right.empty() || driverless.empty());
    EXPECT_EQ(get_pzl_vodila(game.world(), from_left, {512, 288})->start_x, view.left - 100);
    EXPECT_EQ(get_pzl_vodila(game.world(), from_right, {512, 288})->start_x, view.right + 100);
    EXPECT_FALSE(get_pzl_vodila(game.world(), driverless, {512, 288}));
  }
}

TEST(WalkingDriver, ClimbsInWhereTheVehiclesOwnDrawingSeatsHim) {
  std::set<std::string> seen;
  Driver game = railway_game();
  first_run_done(game);
  for (const Stage& at : every_stage()) {
    // The driver is asked for first, so a vehicle without one never enters the set, and insert
    // then turns away a vehicle seen at an earlier stage. The count at the end is thus of
    // different vehicles with drivers.
    if (!get_pzl_vodila(game.world(), at.vehicle, {}) || !seen.insert(at.vehicle).second) continue;
    SCOPED_TRACE(at.vehicle);
    game.go_to(rm_game_puzzle, at.building, at.stage);
    const auto vehicle = game.await<PuzzleVehicle>();
    while (game.world().exists<VehiclePart>()) place_top_part(game);
    const auto driver = game.await<BoardingDriver>();
    game.wait_until([&] { return !driver->run; }, 300, "the driver's arrival");
    ASSERT_TRUE(vehicle->figure.bone("driver_head"));
    EXPECT_NEAR(driver->pos.x, vehicle->bone_pos("driver_head").x, BoardingDriver::walking_speed);
    game.play();
  }
  EXPECT_GT(seen.size(), 20U);
}

/// Puts the vehicle of that stage together, and gives the frame in which its last part went in.
std::int64_t assemble(Driver& game, int building, int stage) {
  // A caller that is already in the puzzle keeps its room, and with it any change made to the
  // vehicle, such as a new engine_delay; the building and stage then go unused.
  if (!game.in_room(rm_game_puzzle)) game.go_to(rm_game_puzzle, building, stage);
  while (game.world().exists<VehiclePart>()) place_top_part(game);
  return game.frame();
}

TEST(WalkingDriver, TheVehicleWaitsUntilHisJumpIsOverAndStartsItsEngineAtItsOwnFrame) {
  // The first stage's vehicle starts its engine at frame 15 of its "action"; one due at 21, past the animation's 21
  // frames, at its last.
  for (const int engine_frame : {15, 21}) {
    SCOPED_TRACE(engine_frame);
    Driver game = railway_game();
    first_run_done(game);
    game.go_to(rm_game_puzzle, 0, 0);
    const auto vehicle = game.await<PuzzleVehicle>();
    EXPECT_EQ(vehicle->engine_delay, 15);
    vehicle->engine_delay = engine_frame;
    assemble(game, 0, 0);
    const std::string engine = engine_of(game, get_lvl_transp(game.world(), 0, 0, rm_game_puzzle));
    const auto driver = game.await<BoardingDriver>();
    EXPECT_EQ(vehicle->figure.speed, 0);
    game.wait_until([&] { return !driver; }, 300, "the driver gone into the cab");
    EXPECT_FALSE(heard_at(game, engine));
    const std::int64_t gone = game.frame();
    game.wait_until([&] { return heard_at(game, engine).has_value(); }, 60, "the engine");
    // The delay counts from the driver's disappearance. For 15 that is min(15, 20) + 1 = 16
    // frames; for 21 the cap gives 20 + 1 = 21, as the last of 21 frames counted from zero is 20.
    // Either may be off by 2.
    EXPECT_NEAR(static_cast<double>(*heard_at(game, engine) - gone), std::min(engine_frame, 20) + 1, 2);
  }
}

TEST(WalkingDriver, WithoutADriverTheVehicleSetsOffAtOnce) {
  struct Case {
    int building, stage;
    bool driver;  ///< whether the stage's vehicle has one
    bool walking;
    int engine_after;  ///< frames from the last part's arrival
  };
  const Case cases[] = {
      {6, 12, false, true, 1},  // no driver at all: its engine starts with it
      {0, 0, true, false, 16},  // a driver who may not walk: the engine waits for its frame
  };
  for (const Case& at : cases) {
    SCOPED_TRACE(testing::Message() << "building " << at.building << " stage " << at.stage);
    Driver game = railway_game();
    first_run_done(game);
    game.world().state<Switches>().walking_driver = at.walking;
    const std::string_view vehicle = get_lvl_transp(game.world(), at.building, at.stage, rm_game_puzzle);
    // Turning the walk off leaves the vehicle's own data alone, so building 0 stage 0 still has a
    // driver listed.
    EXPECT_EQ(game.world().state<RailwayVehicles>().find(vehicle)->text("driver.skin").has_value(), at.driver);
    const std::int64_t last = assemble(game, at.building, at.stage);
    const std::string engine = engine_of(game, vehicle);
    game.wait_until([&] { return heard_at(game, engine).has_value(); }, 60, "the engine");
    EXPECT_NEAR(static_cast<double>(*heard_at(game, engine) - last), at.engine_after, 2);
    // The cabin sound belongs to climbing aboard, so its absence shows that nobody did.
    EXPECT_EQ(game.heard(cabin), 0);
  }
}

}  // namespace
}  // namespace wf::railway_puzzle
