/*
 * Puts the police race into awkward states by hand and checks that it carries on: robbers vanish,
 * bridge pieces go missing, pauses and catches come twice. Most tests start a level and wait until
 * the chase is on, then change live objects directly and step the game until the effect shows.
 * They hold objects through Ref, which turns false once the object is destroyed, so waiting for a
 * Ref to turn false is waiting for the object to leave. Several go on to play the level to its
 * end, to show that it can still be finished.
 */
#include "games/police/car/repair.hpp"
#include "games/police/catching.hpp"
#include "games/police/help.hpp"
#include "games/police/junk.hpp"
#include "games/police/progress.hpp"
#include "games/police/road/bridge.hpp"
#include "games/police/road/builder.hpp"
#include "games/police/road/segment.hpp"
#include "games/police/robbers/calls.hpp"
#include "games/police/robbers/escape.hpp"
#include "games/police/robbers/robber.hpp"
#include "race_fixture.hpp"

namespace wf::police {
namespace {

Ref<Robber> first_robber(Driver& game) { return game.world().find<Robber>(); }

TEST(RaceFaults, AHelicopterWhoseRobberIsGoneFliesAwayAndFallsSilent) {
  for (const bool before_arriving : {true, false}) {
    SCOPED_TRACE(testing::Message() << (before_arriving ? "gone before it arrives" : "gone while it hovers"));
    Driver game;
    start_race(game, 1);
    until_chasing(game);
    const auto robber = first_robber(game);
    robber->state = Robber::State::helicopter_waits;
    // Made by hand for a robber put into the waiting state above, so that the test decides when
    // the robber goes.
    const auto copter =
        game.world().create<Helicopter>(robber->pos - Vec2{30, 110}, robber->depth + 1, parts_of(game), robber);
    // The helicopter has arrived once it sets this flag on its robber. Skipping the wait covers
    // the flight in.
    if (!before_arriving) game.wait_until([&] { return robber->helicopter_waits; }, 200, "the helicopter to hover");
    robber->destroy();
    game.wait_until([&] { return !copter; }, 200, "the helicopter to leave");
    // The hovering sound has to end with the helicopter, or it would go on over the rest of the
    // race.
    EXPECT_FALSE(game.world().mixer().find("game_policeracing/sounds/snd_race_copter_idle"));
    expect_clean(game);
  }
}

TEST(RaceFaults, AnEscapeHatchWhoseRobberIsGoneShuts) {
  Driver game;
  RaceController& race = start_race(game, 1);
  until_chasing(game);
  const auto robber = first_robber(game);
  robber->escape_ready = true;
  // The robber has to be ready to escape before the hatch is placed, and the hatch is then found
  // through the robber itself.
  place_escape_hatch(game.world(), race.parts(), nearest_segment(game.world(), robber->pos + Vec2{400, 0}));
  const auto hatch = robber->hatch;
  ASSERT_TRUE(hatch);
  // Also ends if the robber goes first, which the check below then reports at once in place of a
  // long wait.
  game.wait_until([&] { return !robber || hatch->figure.animation() == "hatch_ open2"; }, 300, "the hatch to open");
  ASSERT_TRUE(robber);
  robber->destroy();
  game.wait_until([&] { return !hatch || hatch->figure.animation() == "idle_close"; }, 120, "the hatch to shut");
  expect_clean(game);
}

TEST(RaceFaults, ABridgeLosesItsFirstPlanksWithoutFault) {
  Driver game;
  RaceController& race = start_race(game, 1);
  race.road().lay_bridge();
  const int joints = race.parts().physics.joint_count();
  std::vector<Ref<BridgePiece>> pieces;
  // Gathered before any is destroyed, so that the world's list is not changed while it is walked.
  for (BridgePiece& piece : game.world().all<BridgePiece>()) pieces.emplace_back(&piece);
  pieces.at(0).destroy();  // the near post
  pieces.at(1).destroy();  // the first plank, which hangs the second
  game.wait(10);
  // Neighbours share a joint, so two pieces take two joints with them: the one between post and
  // first plank, and the one on which the second plank hangs.
  EXPECT_EQ(race.parts().physics.joint_count(), joints - 2);
  expect_clean(game);
}

TEST(RaceFaults, ATutorialThatLostItsRobbersStillEnds) {
  Driver game;
  start_race(game, 0);
  until_chasing(game);
  // As if each had slipped away without a word: none asks for another.
  game.world().destroy_all<Robber>();
  game.play();
  EXPECT_TRUE(game.in_room(rm_main_menu));
  expect_clean(game);
}

TEST(RaceFaults, RobbersStillComeOnceTheirCountdownHasStoppedForGood) {
  Driver game;
  RaceController& race = start_race(game, 3);
  until_chasing(game);
  // Four robbers about whenever the countdown may run out: it runs out while they are, and counts no more.
  const auto four_about = [&] {
    // Tops the robbers up to the most allowed, placing each new one 700 px ahead of the car.
    while (game.world().count<Robber>() < most_robbers) {
      place_robber(game.world(), race.parts(), nearest_segment(game.world(), car_of(game).pos + Vec2{700, 0}));
    }
  };
  game.wait_until(
      [&] {
        four_about();
        return race.road().schedule().left(Coming::robber) == 0;
      },
      3000, "the robbers' countdown to stop");
  // Then every robber slips away without asking for another, as one does whose escape hatch is left far behind
  // before it has shut: one more robber still comes, and the level can still be won.
  for (const auto& robber : robbers_of(game.world())) {
    // A robber already caught would otherwise not count as one that slipped away.
    robber->caught = false;
    robber->destroy();
  }
  // Stars, helicopters and hatches go too, and the calls still open are cleared below, so the next
  // robber cannot come from anything left over from the chase.
  game.world().destroy_all<CatchStar>();
  game.world().destroy_all<Helicopter>();
  game.world().destroy_all<Hatch>();
  race.parts().calls.robbers = 0;
  game.wait_until([&] { return game.world().exists<Robber>(); }, 600, "another robber");
  // The countdown is still at 0, so the new robber did not come from its starting again.
  EXPECT_EQ(race.road().schedule().left(Coming::robber), 0);
  game.play();
  EXPECT_TRUE(game.in_room(rm_main_menu));
  expect_clean(game);
}

TEST(RaceFaults, ALevelIsWonOnceHoweverManyCatchesFollow) {
  Driver game;
  start_race(game, 1);
  const auto bar = game.world().find<ProgressBar>();
  // Fills the bar exactly, which wins the level. The second loop goes on to add twice as many
  // catches after the win.
  for (int catches = 0; catches < bar->catches_needed; ++catches) bar->add_catch();
  game.wait(60);
  for (int catches = 0; catches < 2 * bar->catches_needed; ++catches) bar->add_catch();
  game.wait(5);
  // A second win would show as a second station or as the sound heard twice.
  EXPECT_EQ(game.world().count<PoliceStation>(), 1);
  EXPECT_EQ(game.heard("game_policeracing/sounds/snd_race_progress_lvlup"), 1);
}

TEST(RaceFaults, ACarHeldUpByAStepItCannotClimbHopsOverIt) {
  Driver game;
  start_race(game, 1);
  PoliceCar& car = car_of(game);
  // The height of the road's surface under the car. Heights grow downwards, so taking 45 from it
  // puts the kerb's top above the road.
  const double road = road_height(*nearest_segment(game.world(), car.pos), car.pos.x) + surface_depth;
  // A kerb higher than a wheel, a little ahead of the car, as the lip of a tunnel's open mouth can be.
  const Vec2 kerb{car.pos.x + 300, road - 45};
  Body step = parts_of(game).physics.add_body({.motion = Motion::fixed, .pos = kerb});
  // A box of 100 by 45 centred 50 and 22.5 from the kerb's corner, so it reaches from that corner
  // down to the road's surface.
  step.add_box({100, 45}, {50, 22.5}, {.friction = 2.1, .group = track_group});
  game.wait_until([&] { return car.pos.x > kerb.x + 200; }, 900, "the car to get over the kerb");
  expect_clean(game);
}

TEST(RaceHelp, ASecondPauseChangesNothingAndTheCarGoesOnAsItWas) {
  Driver game;
  RaceController& race = start_race(game, 1);
  until_chasing(game);
  game.wait(30);
  // Taken before the first pause, as this is the speed that has to come back at the end.
  const Vec2 speed = car_of(game).velocity();
  pause_for_help(game.world(), race.parts(), car_of(game).pos);
  game.wait(5);
  const Vec2 held = car_of(game).pos;
  // By now the car stands still. A second pause that noted the speed afresh would give back a
  // standing car.
  pause_for_help(game.world(), race.parts(), car_of(game).pos + Vec2{200, 0});
  game.wait(40);
  EXPECT_EQ(game.world().count<Spotlight>(), 1);
  EXPECT_NEAR(distance(car_of(game).pos, held), 0, 1);
  end_help_pause(game.world(), race.parts());
  EXPECT_FALSE(race.parts().paused);
  // Compared before another frame runs, so that neither gravity nor the engine has changed the
  // speed since the pause ended.
  EXPECT_NEAR(car_of(game).velocity().x, speed.x, 1e-3);
  EXPECT_NEAR(car_of(game).velocity().y, speed.y, 1e-3);
}

TEST(RaceJunk, HitsSmokeTheCarThenBreakItAndABoostShieldsIt) {
  Driver game;
  RaceController& race = start_race(game, 1);
  until_chasing(game);
  PoliceCar& car = car_of(game);
  // Puts a box on the road 170 px ahead of the car and waits until it is gone. Hits add up from
  // one call to the next.
  const auto hit = [&] {
    const double ahead = car.pos.x + 170;
    const auto segment = nearest_segment(game.world(), {ahead, car.pos.y});
    const auto junk = game.world().create<Junk>({ahead, road_height(*segment, ahead) - 10}, depths::junk, race.parts(),
                                                std::string("box"));
    junk->kick(junk->pos);
    game.wait_until([&] { return !junk; }, 200, "the car to run into the box");
  };
  struct Expected {
    int damage;
    bool smoking;
    bool broken;
  };
  // The rows are hits in a row on one car, so their order matters: smoke from the third, broken at
  // the fifth, and the sixth leaves the damage at 5.
  for (const Expected& after : {Expected{1, false, false},
                                {2, false, false},
                                {3, true, false},
                                {4, true, false},
                                {5, true, true},
                                {5, true, true}}) {
    hit();
    EXPECT_EQ(car.repair->damage, after.damage);
    EXPECT_EQ(car.figure.animation() == "idle4", after.smoking) << after.damage;
    EXPECT_EQ(car.broken, after.broken) << after.damage;
  }
  // The repair comes first, so that the boosted hit is measured from a damage of 0.
  car.repair->finish_repair();
  car.boost_request();
  EXPECT_TRUE(car.boosted);
  hit();
  // The hit uses up the boost in place of doing damage, so a further one would count again.
  EXPECT_FALSE(car.boosted);
  EXPECT_EQ(car.repair->damage, 0);
  EXPECT_FALSE(race.parts().paused);
}

}  // namespace
}  // namespace wf::police
