/*
 * Plays the sailing game through a Driver that steps the world frame by frame, after checking the
 * pure rules that choose a sea and place its barriers. A test of a voyage launches a game, may
 * mark the tutorials done, enters the cabin with a sea of letters (p a barrier, k a boat) and then
 * swipes, hoots or waits while it reads the live voyage, ship and target. The tutorials have to be
 * marked done before the cabin is entered, or a tutorial's sea takes the place of the one asked
 * for. Distances are in pixels and times in frames, of which the cabin runs sixty a second.
 */
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>

#include "campaigns/island/router.hpp"
#include "core/progress/island.hpp"
#include "core/rooms/room_change.hpp"
#include "games/city_games/pausing.hpp"
#include "games/navigation/controller.hpp"
#include "hub/events/map_events.hpp"
#include "support/monkey.hpp"
#include "support/vehicle_kinds.hpp"

namespace wf {
namespace {

using namespace navigation;
Launch voyage_launch(PixelSize size = screens::tablet, std::uint64_t seed = 1) { return {.size = size, .seed = seed}; }

// Writes the two records that the first two voyages leave behind them. With both present no
// tutorial is due, so the letters handed over become the sea.
void tutorials_done(Driver& game) {
  game.put("island_data.json", "complete_tutorial_3", "1");
  game.put("island_data.json", "complete_tutorial_6", "1");
}

/// Enters the cabin from town at that island's stage within the island event, over a sea of those targets, handed
/// over as the router does; without the slide, so that the voyage's own timing starts with the room.
Ref<Voyage> set_sail(Driver& game, std::string_view sea, int island = 0, int stage = 0) {
  // The room before may still be changing, so the stage is entered once that has ended.
  game.wait_until([&] { return game.settled(); }, Driver::usual_wait, "a room to sail from");
  World& world = game.world();
  if (!enter_island_stage(world, island_rm_g5_cabine, island, stage)) game.fail("no such stage of the island");
  if (const auto event = hub::event_beginning_in(world, island_puzzle_room(world))) hub::begin_event(world, *event);
  // Written after the stage is entered and the event begun, so that whatever those calls leave in
  // this field is replaced by the sea asked for.
  world.state<IslandScenario>().navigation_ppk_info = std::string(sea);
  room_goto_ext(world, island_rm_g5_cabine, Transition::none);
  game.until(island_rm_g5_cabine);
  return game.await<Voyage>();
}

constexpr double centre = 512;
// Low enough on the screen for a swipe to count; one begun at a height of 200 turns nothing.
constexpr Vec2 swipe_start{420, 430};

/// Waits until the ship has stopped before the barrier in its way.
void await_barrier(Driver& game, const Ref<Voyage>& cabin) {
  // A target_side of 0 means no barrier to steer round, and it goes back to 0 as a turn begins, so
  // a barrier already dealt with does not end the wait. The flag move_is drops when braking
  // starts, so line_speed may still take some fifty frames to reach 0 after this returns.
  game.wait_until([&] { return cabin->target_side != 0 && !cabin->ship->move_is && !cabin->ship->rotate; }, 2000,
                  "a barrier in the way");
}

/// Plays as the child would until the condition holds: a swipe away from each barrier, the horn for each boat.
void steer_until(Driver& game, const Ref<Voyage>& cabin, const std::function<bool()>& done) {
  // Looks again every five frames. The frames that a drag or a tap takes are not counted, so the
  // limit is on the waiting alone.
  for (int frames = 0; !done(); frames += 5) {
    if (frames > 20000) game.fail("the ship never got there");
    const auto boat = game.world().find<CrossingBoat>();
    // Both must be at rest before the next swipe: after a swipe the wrong way the wheel turns
    // while the ship does not.
    const bool turning = cabin->ship->rotate || cabin->ship->wheel->rotate;
    if (cabin->target_side != 0 && !turning) {
      // The sign of target_side is the way to swipe, 1 for right and -1 for left, and 160 px is
      // well over the 50 px that a swipe has to pass.
      game.drag(swipe_start, swipe_start + Vec2{160.0 * cabin->target_side, 0}, 6);
    } else if (boat && boat->visible && !boat->v_move_out && std::abs(boat->pos.x - centre) < 700) {
      // The place of the horn on the screen. A boat 710 px or more from the centre does not hear
      // it, hence the bound of 700 above, and one already sent off needs no second call.
      game.tap({790, 200});
    }
    game.wait(5);
  }
}

// A player with no coins recorded yet counts as having 0.
int coins(Driver& game) { return game.get("user_data.json").value("coin_cnt", 0); }

// The sea's rules.

TEST(SeaChart, TheSeaIsTheTutorialsThenTheRoutersThenTheTablesThenTwoBarriersAndABoat) {
  struct Case {
    bool steering_due;
    bool horn_due;
    std::string_view handed_over;
    std::string_view table;
    std::string_view sea;
    bool fallback;
  };
  // The upper rows keep the lower-ranked sources filled in, so they pass only if the order holds:
  // with both tutorials due, the steering one's "pp" wins although "kkk" and "pkp" are on offer
  // too.
  for (const auto& [steering, horn, handed, table, sea, fallback] : {
           Case{true, true, "kkk", "pkp", "pp", false},
           Case{false, true, "kkk", "pkp", "ppk", false},
           Case{false, false, "kkk", "pkp", "kkk", false},
           Case{false, false, "", "pkp", "pkp", false},
           Case{false, false, "", "", "ppk", true},
       }) {
    const SeaChoice chosen = choose_sea(steering, horn, handed, table);
    EXPECT_EQ(chosen.level, sea);
    EXPECT_EQ(chosen.from_fallback, fallback);
  }
  EXPECT_EQ(kabina_get_lvl_setting(0, 3), "kpk");
  EXPECT_EQ(kabina_get_lvl_setting(4, 10), "ppk");
  EXPECT_EQ(kabina_get_lvl_setting(0, 0), "");
  EXPECT_EQ(kabina_get_lvl_setting(2, 18), "");
  EXPECT_EQ(kabina_get_lvl_setting(6, 1), "");
}

TEST(SeaChart, FromEveryStartLaneTheBarriersKeepTheShipInItsLanesAndLeaveItInOneOfTheLastTwo) {
  // A barrier on the left is steered round to the right, which moves the ship a lane towards the last.
  for (int barriers = 0; barriers <= 3; ++barriers) {
    for (const Lane start : start_lanes(barriers)) {
      // Every way that the places left to chance can fall.
      for (int throws = 0; throws < 8; ++throws) {
        int lane = static_cast<int>(start);
        for (int target = 0; target < barriers; ++target) {
          // The first argument counts the barriers still to come, this one included: of three, the
          // first is placed with 3 and the last with 1.
          const Place place = barrier_place(barriers - target, static_cast<Lane>(lane), target);
          // Bit number target of throws decides a place left to chance. With throws at 5, binary
          // 101, the first and third barriers would stand on the left and the second on the right.
          // Eight values cover the three barriers at most.
          const bool left = place == Place::left || (place == Place::either && (throws >> target & 1) != 0);
          lane += left ? 1 : -1;
          ASSERT_GE(lane, static_cast<int>(Lane::l)) << barriers << " barriers from lane " << static_cast<int>(start);
          ASSERT_LE(lane, static_cast<int>(Lane::rr)) << barriers << " barriers from lane " << static_cast<int>(start);
        }
        // With no barriers the loop above does nothing, so the start lane itself has to be one of
        // the last two.
        EXPECT_GE(lane, static_cast<int>(Lane::r));
      }
    }
  }
  // A position 50 px off a lane still belongs to it, and one 51 px off belongs to none.
  const Lanes lanes = Lanes::of(512, -100, 361);
  EXPECT_EQ(lanes.lane_at(lanes.m + 50), Lane::m);
  EXPECT_EQ(lanes.lane_at(lanes.m - 51), std::nullopt);
  // The sign points away from the barrier: one at 350 gives 1, to be passed on the right, and one
  // at 650 gives -1. No side is 0.
  EXPECT_EQ(side_of(350), 1);
  EXPECT_EQ(side_of(650), -1);
  EXPECT_EQ(side_of(0), 0);
}

TEST(Cabin, WoodenBoatsHaveTheRadioAndMetalOnesTheSecondComputer) {
  struct Case {
    std::string_view boat;
    std::string_view variant;
    bool radio;
  };
  Driver game;
  // The boats are looked up by their kind and not by name, so the test holds whichever boats the
  // list has, as long as there is one of each.
  const auto wooden = [](const VehicleEntry& boat) { return boat.text("cabin.kind") == "wood"; };
  const std::string wood = first_boat(game.world(), wooden);
  const std::string metal = first_boat(game.world(), [&](const VehicleEntry& boat) { return !wooden(boat); });
  ASSERT_FALSE(wood.empty() || metal.empty());
  // A boat that the list has not got sits in the metal cabin.
  for (const auto& [boat, variant, radio] :
       {Case{wood, "1", true}, Case{metal, "2", false}, Case{"g0_raft", "2", false}}) {
    // Exactly one of the two periods is above 0 in each cabin, so the radio and the second
    // computer exclude each other.
    const CabinRecord& cabin = cabin_of(game.world(), boat);
    EXPECT_EQ(cabin.variant, variant) << boat;
    EXPECT_EQ(cabin.radio_period > 0, radio) << boat;
    EXPECT_EQ(cabin.computer_period > 0, !radio) << boat;
  }
}

TEST(Cabin, TheWheelAndTheThrottleStandWhollyInViewOnEveryScreen) {
  for (const PixelSize size : {screens::tablet, screens::wide, PixelSize{2400, 1080}, screens::long_phone}) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game(voyage_launch(size));
    tutorials_done(game);
    const Ref<Voyage> cabin = set_sail(game, "pp");
    game.wait(60);  // the cabin rocks
    const Rect seen = game.world().state<Screen>().view();
    for (const std::string_view variant : {"wheel", "throttle"}) {
      SCOPED_TRACE(variant);
      // The cast gives both arms of the choice one type, and the reference lets the line below
      // turn the real control and not a copy.
      Instance& control = variant == "wheel" ? static_cast<Instance&>(*cabin->ship->wheel) : *cabin->ship->lever;
      control.angle = 0;  // the wheel's round picture, measured upright
      const Rect box = control.box();
      EXPECT_GE(box.left, seen.left);
      EXPECT_LE(box.right, seen.right);
      EXPECT_GE(box.top, seen.top);
      EXPECT_LE(box.bottom, seen.bottom);
    }
  }
}

TEST(Cabin, WhileAdsAreOnTheRadioAndTheChartGiveWayToTheBanner) {
  // Well inside the radio's red body and the chart's dark sea, whichever way the cabin bobs.
  constexpr std::array<std::pair<int, int>, 2> instruments{{{70, 420}, {800, 440}}};
  for (const bool ads : {true, false}) {
    SCOPED_TRACE(ads ? "ads on" : "ads off");
    Driver game(voyage_launch({1024, 575}), Rendering::on_demand);
    tutorials_done(game);
    // Set before the cabin is entered, so that the room is laid out with the switch already in
    // place.
    game.world().state<Switches>().ad = ads;
    set_sail(game, "ppp");
    game.wait(5);
    const Image screen = game.screen();
    for (const auto& [x, y] : instruments) {
      // The three values are read as red, green and blue. A pixel of 200, 140, 80 would count as
      // wood; one of 200, 60, 50 would not, as its green is below 110.
      const std::uint8_t* pixel = screen.at(x, y);
      // The console's wood is a warm light brown; neither instrument is.
      const bool wood = pixel[0] > 180 && pixel[1] > 110 && pixel[1] < 170 && pixel[2] < 110;
      // With ads on, bare wood has to show where the instrument would be; with ads off, the
      // instrument has to cover it.
      EXPECT_EQ(wood, ads) << "at " << x << ", " << y << ": " << int{pixel[0]} << " " << int{pixel[1]} << " "
                           << int{pixel[2]};
    }
    expect_clean(game);
  }
}

// Whole voyages.

TEST(Voyage, LeftAloneTheFirstTwoVoyagesSteerAndHootThemselvesIntoPortAndPayOnce) {
  on_every_screen(
      [](Driver& game) {
        const int reward =
            game.world()
                .state<hub::MapEvents>()[game.world().state<hub::MapEvents>().first_of(hub::EventType::island)]
                .reward_coins;
        // Both voyages run in one game, because the record left by the first is what makes the
        // second the horn's tutorial.
        for (const int stage : {0, 1}) {
          SCOPED_TRACE(testing::Message() << "voyage " << stage + 1);
          const int before = coins(game);
          // Goes by way of the router, unlike set_sail, and no tutorial is marked done, so the sea
          // has to come from the tutorials.
          game.go_to(island_rm_g5_cabine, 0, stage);
          const auto cabin = game.await<Voyage>();
          // The router's letters give way to the tutorials' seas.
          EXPECT_EQ(cabin->targets_to_come, stage == 0 ? "p" : "pk");
          // The signs to be seen last a few frames at a time, so they are gathered into flags
          // during the voyage and checked after it.
          bool pointed_at_first = false;
          bool pointed_later = false;
          bool turned_yellow = false;
          bool horn_pulsed = false;
          // The condition does the watching as well as the waiting. Arrows and horn are looked up
          // anew each time, since they go with the cabin while the wait runs on into the town.
          game.wait_until(
              [&] {
                if (const auto arrows = game.world().find<ConsoleArrows>()) {
                  const bool pointing = arrows->figure.animation() != "idle";
                  (cabin && cabin->target_count == 0 ? pointed_at_first : pointed_later) |= pointing;
                  turned_yellow |= arrows->tint == Colour{255, 255, 0};
                }
                if (const auto horn = game.world().find<Horn>()) horn_pulsed |= horn->lt_blink;
                return game.in_room(rm_main_menu) && game.settled();
              },
              20000, "the port");
          // The first voyage has one barrier, at which the arrows keep still, so its pointing has
          // to come later. In the second they point at the first target already.
          EXPECT_EQ(pointed_at_first, stage != 0) << "the arrows keep still at the first tutorial barrier";
          EXPECT_TRUE(pointed_later);
          EXPECT_TRUE(turned_yellow);
          EXPECT_EQ(horn_pulsed, stage == 1) << "the horn shows itself in the horn tutorial";
          const nlohmann::json record = game.get("island_data.json");
          EXPECT_EQ(record.at("complete_tutorial_3"), 1);
          EXPECT_EQ(record.contains("complete_tutorial_6"), stage == 1);
          EXPECT_EQ(game.world().state<IslandPosition>().island_cur_stage, stage + 1);
          // Leaves time after the arrival for the coins to be counted, and for a second payment to
          // show itself if there were one.
          game.wait(300);
          EXPECT_EQ(coins(game), before + reward);
        }
        // Two voyages on, the position is island 0, stage 2, so the name for the current place
        // must equal the one asked for by number.
        EXPECT_EQ(island_get_trans_name(game.world()), island_get_trans_name(game.world(), 0, 2));
      },
      voyage_launch());
}

TEST(Voyage, PlayWinsAtEveryIslandStageAndTheChainEndsInTown) {
  std::vector<std::pair<int, int>> stages;
  for (int island = 0; island < std::ssize(island_size); ++island) {
    for (int stage = 0; stage < island_size.at(static_cast<std::size_t>(island)); ++stage) {
      stages.emplace_back(island, stage);
    }
  }
  for (std::size_t shape = 0; shape < screens::all.size(); ++shape) {
    SCOPED_TRACE(testing::Message() << "at " << screens::all[shape]);
    Driver game(voyage_launch(screens::all[shape], shape + 1));
    tutorials_done(game);
    // Deals the stages out among the screen shapes, so that together they play each stage once and
    // no shape plays them all. With four shapes, the second would take entries 1, 5, 9 and so on.
    for (std::size_t entry = shape; entry < stages.size(); entry += screens::all.size()) {
      const auto [island, stage] = stages[entry];
      SCOPED_TRACE(testing::Message() << "island " << island << ", stage " << stage);
      // The router draws the sea: three letters, each a barrier or a boat.
      game.go_to(island_rm_g5_cabine, island, stage);
      EXPECT_EQ(game.world().state<IslandScenario>().navigation_ppk_info.size(), 3U);
      game.play();
      EXPECT_TRUE(game.in_room(rm_main_menu));
      // Worked out from the stage just played, since the loop jumps between stages and the game's
      // position is set anew by each entry.
      IslandPosition next{island, stage};
      next.advance();
      EXPECT_EQ(game.world().state<IslandPosition>().island_cur_island, next.island_cur_island);
      EXPECT_EQ(game.world().state<IslandPosition>().island_cur_stage, next.island_cur_stage);
    }
    expect_clean(game);
  }
}

TEST(Voyage, TheFinalTurnBringsEveryVoyageToThePortFromOnePlace) {
  for (const std::string_view sea : {"kkk", "ppp", "pkp", "kpp", "ppk"}) {
    // The seed decides the places left to chance, so the ship comes to the last turn from
    // different lanes.
    for (const std::uint64_t seed : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << sea << ", seed " << seed);
      Driver game(voyage_launch(screens::wide, seed));
      tutorials_done(game);
      const auto cabin = set_sail(game, sea);
      // The port becomes the target before the last turn has ended, so the turn must be over too
      // before anything is measured.
      steer_until(game, cabin, [&] { return cabin->target_is_port() && !cabin->ship->rotate; });
      const double last_lane = cabin->ship_position.rr;
      EXPECT_NEAR(cabin->sea_1->pos.x, last_lane - 80.5, 0.6);
      // The gap between port and sea depends on how far the view reaches: a view_x of -100 would
      // make it 649 px.
      EXPECT_NEAR(cabin->port->pos.x - cabin->sea_1->pos.x, 640 - 0.09 * game.world().state<Screen>().view_x, 1e-9);
      expect_clean(game);
    }
  }
}

TEST(Voyage, EveryBarrierStandsOnItsWaterlineWhereItIsPlaced) {
  // Gathers the names of the barriers met. Six voyages of three barriers give 18 meetings, among
  // which all five kinds have to turn up.
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Driver game(voyage_launch(screens::tablet, seed));
    tutorials_done(game);
    const auto cabin = set_sail(game, "ppp");
    for (int barrier = 0; barrier < 3; ++barrier) {
      await_barrier(game, cabin);
      const auto target = cabin->target.as<Barrier>();
      ASSERT_TRUE(target);
      seen.insert(target->name);
      const Rect box = target->box();
      SCOPED_TRACE(target->name);
      // The drawing has to be centred on its position to within a tenth of its width, and to end
      // within 15 px of its waterline.
      EXPECT_NEAR((box.left + box.right) / 2, target->pos.x, 0.1 * box.width());
      EXPECT_NEAR(box.bottom, target->pos.y, 15);
      EXPECT_GT(box.width(), 150);
      // Waits until the cabin has moved on to another target, so that the next pass does not
      // measure the same barrier twice.
      steer_until(game, cabin, [&] { return cabin->target.get() != target.get(); });
    }
    expect_clean(game);
  }
  EXPECT_EQ(seen.size(), 5U);
}

// Sizes and places must tell one distance, or the port seen beside the cabin looms over the barriers seen ahead.
TEST(Voyage, ThePortStandsOnTheSeaWhereABarrierAsNearWouldStand) {
  Driver game(voyage_launch(screens::long_phone));
  tutorials_done(game);
  const auto cabin = set_sail(game, "p");
  std::map<double, double> barrier_waterline;  // by nearness
  // Notes the waterline on every look while the barrier comes nearer, which builds a table from
  // nearness to height on the screen.
  game.wait_until(
      [&] {
        if (const auto barrier = cabin->target.as<Barrier>(); barrier && barrier->visible) {
          barrier_waterline[barrier->scale.y] = barrier->pos.y;
        }
        return cabin->target_side != 0 && !cabin->ship->move_is;
      },
      2000, "the barrier in the way");
  // With few entries the nearest one could lie too far from the port's nearness for a fair
  // comparison.
  ASSERT_GT(barrier_waterline.size(), 100U);
  const auto expect_on_the_sea = [&](std::string_view when) {
    SCOPED_TRACE(when);
    const double nearness = cabin->port->scale.y;
    // Finds the first noted nearness that is not below the port's. With entries at 0.30 and 0.31,
    // a port at 0.305 would be compared with the waterline at 0.31.
    const auto as_near = barrier_waterline.lower_bound(nearness);
    // The table ends where the ship began to brake before the barrier. A port nearer than that
    // would have nothing to be compared with.
    ASSERT_NE(as_near, barrier_waterline.end());
    EXPECT_NEAR(cabin->port->box().bottom, as_near->second, 20) << "at nearness " << nearness;
  };
  steer_until(game, cabin, [&] { return cabin->target_is_port() && !cabin->ship->rotate; });
  expect_on_the_sea("ahead after the last turn");
  steer_until(game, cabin, [&] { return cabin->port->scale.y > 0.4; });
  expect_on_the_sea("at the harbour");
  expect_clean(game);
}

// The ship at 60 frames a second.

TEST(Voyage, TheCabinRunsAtSixtyFramesASecondAndTheTownAtThirty) {
  Driver game(voyage_launch());
  tutorials_done(game);
  struct Case {
    RoomId room;
    int speed;
  };
  for (const auto& [room, speed] : {Case{island_rm_g5_cabine, 60}, Case{rm_main_menu, 30}}) {
    if (room == island_rm_g5_cabine) set_sail(game, "ppp");
    if (room == rm_main_menu) game.go_home();
    SCOPED_TRACE(room.name);
    EXPECT_EQ(game.world().room().speed, speed);
    EXPECT_EQ(game.world().seconds(1), speed);
    // A tween of one second on an empty object measures the room's real pace: it has to end after
    // as many frames as the room runs in a second.
    const auto tweened = game.world().create<obj_empty>();
    bool done = false;
    tweened->tween_x(0, 100, 1, easeLinear, Callback{tweened.get(), [&done] { done = true; }});
    int frames = 0;
    // The cap ends the loop if the tween does not, and the count of 200 then fails the check
    // below.
    while (!done && frames < 200) {
      game.wait();
      ++frames;
    }
    EXPECT_NEAR(frames, speed, 1);
    tweened.destroy();
  }
}

TEST(Voyage, TheShipApproachesBrakesTurnsAndSpeedsUpAtItsOwnPace) {
  Driver game(voyage_launch());
  tutorials_done(game);
  const auto cabin = set_sail(game, "ppp");
  const auto ship = cabin->ship;
  // Counts from the moment of the call, so the calls below form one chain: each measures on from
  // where the one before it ended.
  const auto frames_until = [&](const std::function<bool()>& done) {
    const std::int64_t start = game.frame();
    game.wait_until(done, 2000);
    return game.frame() - start;
  };
  // The count is thrown away; this only moves the start of the next measurement to the frame in
  // which the barrier comes into sight.
  frames_until([&] { return cabin->target->visible; });
  EXPECT_NEAR(frames_until([&] { return !ship->move_is; }), 470, 2) << "the approach to the first barrier";
  EXPECT_NEAR(cabin->target->nearness(), Voyage::default_distance_to_target, 0.001);
  // Under way at 0.85 of top speed, it brakes by a sixtieth of 0.001 in each frame.
  EXPECT_EQ(frames_until([&] { return ship->line_speed == 0; }), 54);
  EXPECT_GT(cabin->target->nearness(), 0.44);

  const double sea_x = cabin->sea_1->pos.x;
  // Kept before the swipe, because target_side goes back to 0 once the turn begins.
  const int side = cabin->target_side;
  game.down(swipe_start);
  game.move(swipe_start + Vec2{120.0 * side, 0});
  ASSERT_TRUE(ship->rotate);
  const std::int64_t turned = game.frame();
  game.up();
  std::int64_t started = 0;
  game.wait_until([&] {
    // The ship gets under way before it has finished turning, so the frame is noted inside the
    // wait for the turn's end.
    if (ship->move_is && started == 0) started = game.frame();
    return !ship->rotate;
  });
  // A third of a second is 20 frames, and 38 steps of two frames each are 76.
  EXPECT_NEAR(game.frame() - turned, 20 + 76, 1) << "a third of a second, then 38 steps";
  // The sea moves against the swipe, by exactly one lane.
  EXPECT_DOUBLE_EQ(cabin->sea_1->pos.x - sea_x, -361.0 * side);
  // Under way again once the barrier is passed, the ship gathers speed after a second, by as much in each frame.
  game.wait_until([&] { return ship->line_speed >= Ship::top_speed; });
  // Counted from the frame in which the ship got under way: 60 frames of waiting, then 63 of
  // gaining speed.
  EXPECT_NEAR(game.frame() - started, 60 + 63, 1);

  // From top speed the stop before the next barrier takes 63 frames.
  frames_until([&] { return cabin->target_count == 1 && !ship->move_is; });
  // This agrees with the 54 frames of the first stop: 0.85 of 63 is 53.55, and a part of a frame
  // takes a whole one.
  EXPECT_EQ(frames_until([&] { return ship->line_speed == 0; }), 63);
  expect_clean(game);
}

TEST(Voyage, OnlyALongEnoughSwipeFromTheSeaOrTheConsoleTheRightWayTurnsTheShip) {
  Driver game(voyage_launch());
  tutorials_done(game);
  const auto cabin = set_sail(game, "ppp");
  const auto ship = cabin->ship;
  const auto wheel = ship->wheel;
  await_barrier(game, cabin);
  const int side = cabin->target_side;  // the way to swipe

  // The wheel's own turning, without its idle sway.
  double sway = 0;
  // Runs each frame as usual and adds up the idle sway that it gave the wheel. Taking the sum from
  // the wheel's angle leaves what the swipes did.
  game.frame_runner = [&](World& world) {
    world.run_frame();
    if (ship) sway += 0.07 * ship->free_rotate_direction;
  };
  const auto wait_for_wheel = [&] { game.wait_until([&] { return !wheel->rotate; }); };

  // From above the sea's line nothing counts, however far.
  game.down({400, 200});
  // Six times the length that counts lower down, so the height alone is what rules this swipe out.
  game.glide({400 + 300.0 * side, 200}, 6);
  game.up();
  EXPECT_FALSE(ship->rotate);
  EXPECT_FALSE(wheel->rotate);

  // The wrong way jerks the wheel, and leaves it 21 degrees further against the swipe each time (angles turn
  // anticlockwise, so a swipe to the left leaves it turned clockwise).
  for (int swipe = 1; swipe <= 2; ++swipe) {
    // Measured anew before each swipe, so the second has to add its own 21 degrees to those of the
    // first.
    const double angle = wheel->angle - sway;
    game.drag(swipe_start, swipe_start - Vec2{120.0 * side, 0}, 4);
    EXPECT_TRUE(wheel->rotate);
    wait_for_wheel();
    EXPECT_NEAR(wheel->angle - sway - angle, -21.0 * side, 0.3) << "swipe " << swipe;
    EXPECT_FALSE(ship->rotate);
  }
  EXPECT_GE(game.heard("island_game/sound/option/gc_drag_start"), 2);

  // Exactly 50 px is not a swipe; 51 is, before the finger is lifted.
  game.down(swipe_start);
  // The wait that follows gives a turn time to begin, if 50 px were enough to start one.
  game.glide(swipe_start + Vec2{50.0 * side, 0}, 5);
  game.wait(10);
  EXPECT_FALSE(ship->rotate);
  game.move(swipe_start + Vec2{51.0 * side, 0});
  EXPECT_TRUE(ship->rotate);
  // The side is cleared as the turn begins, so code that needs it must read it before the swipe.
  EXPECT_EQ(cabin->target_side, 0);
  game.up();
  expect_clean(game);
}

TEST(Voyage, ABoatWaitsJustBeforeTheMiddleUntilTheHornSendsItOnForGood) {
  // The last shape is the widest view, 208 px beyond the reference on each side.
  for (const PixelSize size : {screens::tablet, screens::wide, screens::long_phone, PixelSize{2500, 1000}}) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game(voyage_launch(size));
    tutorials_done(game);
    const auto cabin = set_sail(game, "kkk");
    for (int boat_number = 0; boat_number < 3; ++boat_number) {
      game.wait_until([&] { return cabin->target && cabin->target->is_boat() && cabin->target->visible; });
      const auto boat = cabin->target.as<CrossingBoat>();
      // Boats go faster in wider views, as they have further to come: 208 px beyond the reference
      // gives 2 + 208 / 150, about 3.39 px a frame.
      EXPECT_NEAR(boat->line_speed, 2 + std::abs(game.world().state<Screen>().view_x) / 150, 1e-9);
      const bool widest = size.width == 2500;
      EXPECT_EQ(std::abs(boat->pos.x - centre) >= 710, widest);
      if (widest) {
        game.tap({790, 200});
        EXPECT_FALSE(boat->v_move_out) << "too far off to hear the horn";
      }
      game.wait_until([&] { return boat->line_speed == 0; });
      // Multiplying by the direction makes the distance still to go positive from either side: a
      // boat going right at 500 and one going left at 524 both have 12 px left.
      EXPECT_GT((centre - boat->pos.x) * boat->move_direction, 10);
      EXPECT_LE((centre - boat->pos.x) * boat->move_direction, 15);
      // The ship comes on until the boat is as near as a barrier would be, and waits there.
      game.wait_until([&] { return !cabin->ship->move_is; }, 1000, "the ship to stop");
      EXPECT_NEAR(boat->nearness(), Voyage::default_distance_to_target, 0.05);
      EXPECT_EQ(boat->line_speed, 0);

      const int horns = game.heard(cabin->ship->cabin_record.signal_sound);
      // The second tap comes when the boat is already leaving, and must not sound the horn again.
      game.tap({790, 200});
      game.tap({790, 200});
      EXPECT_EQ(game.heard(cabin->ship->cabin_record.signal_sound), horns + 1);
      EXPECT_TRUE(boat->v_move_out);
      // The boat may be destroyed, or the cabin may turn to the next target first. Either ends the
      // wait, and the next pass then finds a new boat.
      game.wait_until([&] { return !boat || cabin->target.get() != boat.get(); }, 1000, "the boat gone");
      // A boat still about must be at its leaving speed, not slowed again by the middle it had
      // waited for.
      EXPECT_TRUE(!boat || boat->line_speed == CrossingBoat::leaving_speed);
    }
    expect_clean(game);
  }
}

TEST(Voyage, GoesOnAfterAPauseInMidSteerAndAMonkey) {
  Driver game(voyage_launch());
  tutorials_done(game);
  // Kept as a function because it is needed again, by the monkey to get back into the room and
  // below if the monkey ends elsewhere.
  const auto enter = [&] { set_sail(game, "pkp"); };
  enter();
  await_barrier(game, game.world().find<Voyage>());
  // The finger has gone 30 px when the pause comes, short of the 50 that would turn the ship, so
  // the swipe is still open.
  game.down(swipe_start);
  game.move(swipe_start + Vec2{30, 0});
  city_games::pause_in_mid_touch(game);
  EXPECT_TRUE(game.in_room(island_rm_g5_cabine));
  monkey_in(game, island_rm_g5_cabine, enter);
  if (!game.in_room(island_rm_g5_cabine)) enter();
  game.play();
  EXPECT_TRUE(game.in_room(rm_main_menu));
  expect_clean(game);
}

}  // namespace
}  // namespace wf
