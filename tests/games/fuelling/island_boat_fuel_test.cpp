/*
 * Plays the boat fuelling at the island's quay and checks its rules: which nozzle takes hold, how
 * the pushes count, when hints and the demonstration come, and where boat, tank and hoses lie.
 * fuel_at writes the stage and the settings into the world's state and then enters the room, and
 * has_been_here goes before it wherever the demonstration would get in the way. A round then has a
 * fixed order: the boat docks, the nozzle of true_col goes into the tank and makes fuel_step 1,
 * the handle unlocks, each push adds one, and the boat leaves for the wash.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "campaigns/island/hint_hand.hpp"
#include "campaigns/island/router.hpp"
#include "core/progress/island.hpp"
#include "engine/graphics/mask.hpp"
#include "games/fuelling/island/controller.hpp"
#include "games/fuelling/island/hose.hpp"
#include "support/gameplay.hpp"
#include "support/vehicle_kinds.hpp"

namespace wf::fuelling {
namespace {

// Finds the fuelling anew at each call, so a test that enters the room several times gets the
// present one. The room must have been entered, and a reference kept from it must not be used
// after the next entry.
BoatFuelling& fuel(Driver& game) { return *game.world().find<BoatFuelling>(); }

/// A returning child, whom the quay no longer shows how it is done.
void has_been_here(Driver& game) {
  island_complate_tutor(game.world(), IslandTutorial::fuel);
  island_complate_tutor(game.world(), IslandTutorial::single_nozzle_fuel);
}

/// Enters the fuelling with the boat of that stage, and these settings.
void fuel_at(Driver& game, int island, int stage, IslandScenario settings = {}) {
  // Both states are replaced whole before the room is entered. A call without settings therefore
  // also clears those that an earlier round had set.
  game.world().state<IslandPosition>() = {.island_cur_island = island, .island_cur_stage = stage};
  game.world().state<IslandScenario>() = settings;
  game.go_to(island_rm_gm_fuel);
}

void await_boat(Driver& game) {
  game.wait_until([&] { return fuel(game).trans->docked(); }, 200, "the boat");
}

// Gives the first nozzle whose colour matches the boat's, or with right false the first that does
// not match. The result is empty if there is none, as for a wrong nozzle when just one is offered.
Ref<BoatNozzle> nozzle_of(Driver& game, bool right) {
  for (const auto& nozzle : fuel(game).nozzles) {
    if (nozzle && (nozzle->my_col == fuel(game).true_col) == right) return nozzle;
  }
  return {};
}

std::vector<Colour> offered(Driver& game) {
  std::vector<Colour> colours;
  for (const auto& nozzle : fuel(game).nozzles) {
    // Places without a nozzle are skipped and the order is kept, so tests can compare both number
    // and order.
    if (nozzle) colours.push_back(nozzle->my_col);
  }
  return colours;
}

TEST(IslandBoatFuel, EveryStageFuelsItsBoatAndGoesOnToTheWash) {
  for (const PixelSize size : screens::all) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game({.size = size});
    has_been_here(game);
    for (int island = 0; island < static_cast<int>(island_size.size()); ++island) {
      for (int stage = 0; stage < island_size[static_cast<std::size_t>(island)]; ++stage) {
        SCOPED_TRACE(testing::Message() << "island " << island << ", stage " << stage);
        fuel_at(game, island, stage);
        const BoatTank tank = fuel(game).tank_pos;
        // A tank equal to a default one would mean that no facts were found for this boat.
        EXPECT_NE(tank, BoatTank{}) << fuel(game).boat << " has its own tank";
        // Exactly one nozzle may fit: with none the game could not be finished, and with two the
        // choice would mean nothing.
        EXPECT_EQ(std::ranges::count(offered(game), fuel(game).true_col), 1);
        game.play();
        EXPECT_EQ(game.room(), island_rm_gm_wash.name);
      }
    }
    expect_clean(game);
  }
}

/// The lowest and the highest that a boat's drawing reached, frame by frame.
struct Reach {
  // The extremes start at the wrong ends, so the first box replaces both. Boxes from 120 to 400
  // and then 110 to 395 give a top of 110 and a bottom of 400, as y grows downwards.
  double top = std::numeric_limits<double>::infinity();
  double bottom = -std::numeric_limits<double>::infinity();

  void add(const std::optional<Rect>& box) {
    // A frame in which nothing is drawn has no box and leaves the reach as it was.
    if (!box) return;
    top = std::min(top, box->top);
    bottom = std::max(bottom, box->bottom);
  }
};

/// Water that a child sees under the hull, at the least, in room units.
constexpr double water_strip = 10;

TEST(IslandBoatFuel, EveryBoatFloatsWholeInTheViewWithItsTankWhereTheNozzleGoes) {
  std::map<std::string, Vec2> glint_at_tank;  // by boat, as a tall screen shows it
  for (const PixelSize size : screens::framing) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game({.size = size});
    has_been_here(game);
    // True for screens of 4:3 or narrower: 1024 by 768 gives 3072 on both sides and counts, while
    // 1920 by 1080 gives 5760 against 4320 and does not.
    const bool tall = size.width * 3 <= size.height * 4;
    for (const VehicleEntry& entry : game.world().state<IslandBoats>().entries()) {
      if (!has_fact(entry, "island.tank.at")) continue;  // a boat that only stands behind another
      SCOPED_TRACE(entry.name);
      // Every boat of the list, also one that the island's stages never bring.
      game.world().state<IslandStages>().islands.at(0).at(0).boat = entry.name;
      fuel_at(game, 0, 0);
      BoatFuelling& room = fuel(game);
      // Proves that the boat put into the stage list above is the one that came, or the checks
      // below would measure another.
      ASSERT_EQ(room.boat, boat_key(entry.name));
      const Rect view = room.view();
      Reach reach;
      const auto sample = [&] { reach.add(room.trans->box()); };
      sample();
      // The comma takes a sample before each look at docked(), so the reach also covers the way in
      // and not just the boat at rest.
      game.wait_until([&] { return sample(), room.trans->docked(); }, 200, "the boat");
      for (int frame = 0; frame < 90; ++frame) game.wait(), sample();  // a whole bob at the quay

      EXPECT_GE(reach.top, view.top) << "the top of the boat shows";
      EXPECT_LE(reach.bottom, view.bottom - water_strip) << "and its keel, with water under it";
      if (tall) {
        // On tall screens the boat must stand exactly at the recorded place with the afloat
        // offset; elsewhere it may be moved to fit the view.
        EXPECT_EQ(room.trans->pos, BoatFuelling::recorded_place + BoatFuelling::afloat) << "as it always stood";
      }
      // The tank, and the cap and the glint on it, stand where they stood on the boat.
      EXPECT_EQ(room.tank() - room.trans->pos, room.tank_pos.tank - BoatFuelling::recorded_place);
      EXPECT_LE(distance(room.tank(), room.trans->bone_pos("tank_cap")), 5) << "the nozzle goes into the tank";
      EXPECT_EQ(room.tank_cap->pos, room.trans->pos);
      const Vec2 glint = room.sun_anim->pos - room.tank();
      // try_emplace stores the glint of the first screen and keeps it afterwards, so every later
      // screen is compared with that first one, exactly and for each boat apart.
      EXPECT_EQ(glint_at_tank.try_emplace(entry.name, glint).first->second, glint);
    }
    expect_clean(game);
  }
}

TEST(IslandBoatFuel, OnlyTheRightColourTakesHoldAndOnlyWithin100Px) {
  Driver game;
  has_been_here(game);
  fuel_at(game, 0, 0);
  await_boat(game);
  const Vec2 tank = fuel(game).tank();

  const Ref<BoatNozzle> wrong = nozzle_of(game, false);
  game.down(wrong->grip());
  // The finger holds the grip and not the nozzle's own place, so the distance between the two is
  // added. With a grip 40 to the right of pos, the finger ends 40 to the right of the tank and pos
  // lies on the tank.
  game.glide(tank + wrong->grip() - wrong->pos);
  game.wait(10);
  EXPECT_FALSE(wrong->placed);
  game.up();
  EXPECT_THAT(game.names(Happening::Type::sound), testing::Contains("island_game/sound/option/gc_drag_fail"));
  game.wait_until([&] { return !wrong->following(); }, 100, "the wrong nozzle home");
  // Some frames more after it stops following, so that the nozzle has settled before its place is
  // measured.
  game.wait(20);
  EXPECT_NEAR(distance(wrong->pos, wrong->start_pos()), 0, 1);

  const Ref<BoatNozzle> right = nozzle_of(game, true);
  game.down(right->grip());
  const Vec2 held = right->grip() - right->pos;
  // Puts the nozzle 100.5 from the tank, just outside the limit; the next glide brings it to 99
  // without lifting the finger, so one touch tests both sides.
  game.glide(tank + held + Vec2{100.5, 0});
  game.wait(5);
  EXPECT_FALSE(right->placed) << "100 px is not yet near enough";
  game.glide(tank + held + Vec2{99, 0});  // still held: it takes hold under the finger
  game.wait(1);
  EXPECT_TRUE(right->placed);
  game.wait_until([&] { return right->in_tank; }, 100, "the nozzle in the tank");
  game.up();
  EXPECT_EQ(fuel(game).fuel_step, 1);
  // Once one nozzle is in, none of those offered may be taken up any more, the placed one
  // included.
  for (const auto& nozzle : fuel(game).nozzles) EXPECT_FALSE(nozzle && nozzle->mt_enable);
}

TEST(IslandBoatFuel, EachPushFillsAStepOfTheColumnAndTheLastSendsTheBoatAway) {
  Driver game;
  has_been_here(game);
  fuel_at(game, 3, 0);  // the bathyscaphe takes two pushes
  ASSERT_EQ(fuel(game).boat, "g31");
  // With two pushes fuel_step runs from 1, set by the nozzle, to 3, and the column's animations
  // carry that number after the s2 of tap_cnt.
  ASSERT_EQ(fuel(game).tap_cnt, 2);
  await_boat(game);
  const Ref<BoatNozzle> right = nozzle_of(game, true);
  game.drag(right->grip(), right->grip() - right->pos + fuel(game).tank());
  game.wait_until([&] { return !fuel(game).handle->locked; }, 100, "the handle ready");

  std::vector<std::string> column;
  for (int push = 1; push <= 2; ++push) {
    column.emplace_back(fuel(game).column->figure.animation());
    game.tap(PumpHandle::press_point);
    // Read straight after the tap, with no wait between, to catch the action before it gives way
    // to the next idle.
    column.emplace_back(fuel(game).column->figure.animation());
    // After the last push the handle stays locked, so waiting for it alone would never end;
    // all_pushed() covers that case.
    game.wait_until([&] { return !fuel(game).handle->locked || fuel(game).all_pushed(); }, 100, "the push");
    game.wait(25);
  }
  // The loop records the idle before each push, so the one after the last push has to be added
  // here.
  column.emplace_back(fuel(game).column->figure.animation());
  EXPECT_THAT(column, testing::ElementsAre("s2_idle_1", "s2_action_1", "s2_idle_2", "s2_action_2", "s2_idle_3"));
  EXPECT_EQ(fuel(game).trans->figure.animation(), "dock_swimout_3");
  game.tap(PumpHandle::press_point);  // too late: the handle is shut
  EXPECT_EQ(fuel(game).fuel_step, 3);
  game.until(island_rm_gm_wash);
  expect_clean(game);
}

TEST(IslandBoatFuel, AfterTheNozzleTheHintPointsAtTheHandleAloneAndATapThereIsAPush) {
  Driver game;
  has_been_here(game);
  fuel_at(game, 5, 0);  // a boat whose lowest nozzle is filled
  await_boat(game);
  const Ref<BoatNozzle> right = nozzle_of(game, true);
  game.drag(right->grip(), right->grip() - right->pos + fuel(game).tank());
  game.wait_until([&] { return bool(game.world().find<island_obj_hnd>()); }, 700, "the hint");
  // The place is copied, as the hand may be gone by the time the tap is made.
  const Vec2 pointed = game.world().find<island_obj_hnd>()->pos;
  EXPECT_TRUE(fuel(game).handle->box().contains(pointed)) << "the hand points at the handle";
  for (const auto& nozzle : fuel(game).nozzles) {
    if (nozzle && nozzle != right) {
      EXPECT_FALSE(nozzle->box().contains(pointed)) << "and at no nozzle";
    }
  }
  ASSERT_FALSE(fuel(game).handle->locked);
  game.tap(pointed);
  // The nozzle made it 1, so the tap at the hinted place has counted as one push.
  EXPECT_EQ(fuel(game).fuel_step, 2);
}

TEST(IslandBoatFuel, TheNozzlesOfferedFollowTheirCountAndTheBoatsFuel) {
  struct Case {
    int island, stage;  // a blue boat, then a yellow one
    int nozzles;
    std::vector<Colour> colours;
  };
  // The first and last cases use the same boat: a lone nozzle has its colour, and further ones add
  // others without moving it from the front.
  const Case cases[] = {
      {0, 0, 1, {color_darkblue}},
      {0, 2, 2, {color_yellow, color_purple}},
      {0, 0, 3, {color_darkblue, color_pink, color_green}},
  };
  Driver game;
  has_been_here(game);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nozzles << " nozzles");
    fuel_at(game, c.island, c.stage, {.fuel_pistol_cnt = c.nozzles});
    EXPECT_EQ(offered(game), c.colours);
    // Before any push the animation ends in 1, and the number after the s is the boat's count of
    // pushes: a tap_cnt of 2 gives s2_idle_1.
    EXPECT_EQ(fuel(game).column->figure.animation(), fmt::format("s{}_idle_1", fuel(game).tap_cnt));
  }
}

TEST(IslandBoatFuel, TheFirstVisitIsShownAndCountsOnceTheBoatHasSwumOff) {
  Driver game;
  fuel_at(game, 0, 0);
  ASSERT_TRUE(fuel(game).tutorial);
  // Left alone, the hand brings the nozzle in and makes the first push; the child makes the others.
  game.wait_until([&] { return fuel(game).fuel_step == 2; }, 400, "the shown push");
  // The getter answers true while the demonstration is still due, so it must stay true here and
  // turn false only after the boat has gone.
  EXPECT_TRUE(island_get_tutor(game.world(), IslandTutorial::fuel)) << "not done until the boat has left";
  game.play();
  EXPECT_EQ(game.room(), island_rm_gm_wash.name);
  EXPECT_FALSE(island_get_tutor(game.world(), IslandTutorial::fuel));
  expect_clean(game);
}

TEST(IslandBoatFuel, ADemonstrationCutShortSendsItsNozzleHome) {
  Driver game;
  fuel_at(game, 0, 0);
  await_boat(game);
  const Ref<BoatNozzle> right = nozzle_of(game, true);
  // Waits until the hand has carried the nozzle more than 150 from its start, so that finding it
  // there later proves a real return.
  game.wait_until([&] { return right->guided() && distance(right->pos, right->start_pos()) > 150; }, 100, "the carry");
  const Ref<BoatNozzle> wrong = fuel(game).nozzles[2];  // the lowest, well away from the carried one
  game.down(wrong->grip());
  game.wait(2);
  // Without this a touch that missed the nozzle would make the checks below say nothing about an
  // interruption.
  ASSERT_TRUE(wrong->md);
  EXPECT_FALSE(right->guided());
  EXPECT_FALSE(right->placed);
  game.up();
  game.wait(40);
  EXPECT_NEAR(distance(right->pos, right->start_pos()), 0, 1);
  expect_clean(game);
}

TEST(IslandBoatFuel, TheMiddleHoseBendsFurtherAtTheTankOfABoatWhoseRigAsksAndTheLowestAlwaysStandsOff) {
  struct Case {
    int island, stage;
    Vec2 middle_first, middle_second;  ///< where the middle hose's two bends lie at the tank
  };
  // The ship carrier, at island 0's stage 8, keeps the middle hose clear of the boats that it carries.
  const Case cases[] = {{0, 0, {120, -55}, {-474, 379}}, {0, 8, {20, -55}, {-474, 494}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.island << "_" << c.stage);
    Driver game;
    has_been_here(game);
    fuel_at(game, c.island, c.stage);
    const auto& nozzles = fuel(game).nozzles;
    ASSERT_TRUE(nozzles[0] && nozzles[1] && nozzles[2]);
    EXPECT_EQ(nozzles[1]->bend.first_max, c.middle_first);
    EXPECT_EQ(nozzles[1]->bend.second_max, c.middle_second);
    for (const std::size_t other : {0U, 2U}) {
      EXPECT_EQ(nozzles[other]->bend.first_max, (Vec2{120, -55})) << other;
      EXPECT_EQ(nozzles[other]->bend.second_max, (Vec2{-474, 379})) << other;
    }
    // Only the lowest hose is checked for its bend at the near end, and it has the same one
    // whichever boat is in.
    EXPECT_EQ(nozzles[2]->bend.first_min, (Vec2{296, 0}));
  }
}

TEST(IslandBoatFuel, TheHoseOfTheNozzleInTheTankLiesClearOfTheDriverInTheCab) {
  struct Case {
    int island, stage;
    std::string_view driver;  ///< the start of the names of the slots that draw the driver in the cab
  };
  // The crane barge's tank lies right in front of its crane house.
  const Case cases[] = {{3, 3, "captain"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.island << "_" << c.stage);
    Driver game;
    has_been_here(game);
    fuel_at(game, c.island, c.stage);
    await_boat(game);
    const Ref<BoatNozzle> nozzle = nozzle_of(game, true);
    game.down(nozzle->grip());
    game.glide(fuel(game).tank() + nozzle->grip() - nozzle->pos);
    game.wait_until([&] { return nozzle->in_tank; }, 100, "the nozzle in the tank");
    game.up();

    const auto& boat = *fuel(game).trans;
    // A copy is stripped down to the driver's slots, so that the mask holds the driver alone while
    // the boat in the game keeps its look.
    Figure driver = boat.figure;
    for (const std::string_view slot : boat.figure.slots()) {
      if (!slot.starts_with(c.driver)) driver.set_attachment(slot, "");
    }
    const Mask face = Mask::of(driver, 160, {boat.pos, boat.scale, boat.angle});
    // If no slot had the expected name the mask would be empty, and the count below would be zero
    // without proving anything.
    ASSERT_TRUE(face.bounds());
    const NozzleHose* hose = nullptr;
    for (const NozzleHose& each : game.world().all<NozzleHose>()) {
      if (each.activated) hose = &each;  // that of the nozzle in the tank
    }
    ASSERT_TRUE(hose);
    const HoseCurve curve = hose->curve();
    constexpr double half_width = 8;
    int on_face = 0;
    for (int step = 0; step <= 100; ++step) {
      const double t = step / 100.0;
      const double u = 1 - t;
      // The point of a cubic Bézier curve at t, with weights that add up to 1: at t = 0.5 they are
      // 1/8, 3/8, 3/8 and 1/8.
      const Vec2 at =
          curve.p1 * (u * u * u) + curve.p2 * (3 * u * u * t) + curve.p3 * (3 * u * t * t) + curve.p4 * (t * t * t);
      // The curve is only the middle line of the hose. Four more points, 8 away on each side,
      // stand for its thickness.
      for (const Vec2 side : {Vec2{0, 0}, {half_width, 0}, {-half_width, 0}, {0, half_width}, {0, -half_width}}) {
        on_face += face.contains(at + side);
      }
    }
    EXPECT_EQ(on_face, 0) << "points of the hose on the driver";
  }
}

TEST(IslandBoatFuel, OnlyTheDevelopersKeysLayAHosesPointUnderThePointerAndItStaysThere) {
  struct Case {
    Key key;
    HoseCurve (*moved)(HoseCurve before, Vec2 pointer);  ///< where the curve lies with that point tuned
  };
  const Case cases[] = {
      // The middle point follows the first, so it moves with it.
      {Key::digit_1,
       [](HoseCurve c, Vec2 at) {
         // The third point takes half of the shift in x and all of it in y: moving the second by
         // (40, 10) moves the third by (20, 10).
         return HoseCurve{c.p1, at, c.p3 + (at - c.p2) * Vec2{0.5, 1}, c.p4};
       }},
      {Key::digit_2,
       [](HoseCurve c, Vec2 at) {
         return HoseCurve{c.p1, c.p2, at, c.p4};
       }},
      {Key::digit_3,
       [](HoseCurve c, Vec2 at) {
         // Here the third point takes half of the shift in x and none in y: moving the last by
         // (40, 10) moves it by (20, 0).
         return HoseCurve{c.p1, c.p2, c.p3 + (at - c.p4) * Vec2{0.5, 0}, at};
       }},
  };
  const auto near = [](Vec2 a, Vec2 b) { return distance(a, b) < 1e-6; };
  for (const Build build : {Build::desktop, Build::player}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(testing::Message() << (build == Build::desktop ? "desktop, key " : "player, key ")
                                      << static_cast<int>(each.key) - static_cast<int>(Key::digit_0));
      Driver game({.build = build});
      has_been_here(game);
      fuel_at(game, 0, 0);
      await_boat(game);
      const Ref<NozzleHose> hose = game.world().find<NozzleHose>();
      const HoseCurve before = hose->curve();
      const Vec2 pointer{600, 200};
      // The pointer must be in place before the key goes down, since the point follows it for as
      // long as the key is held.
      game.move(pointer);
      // Pressed and released by hand and not with game.key, so that the key is held for two frames
      // and the curve is read two frames after its release.
      game.platform().input.key_down(each.key);
      game.wait(2);
      game.platform().input.key_up(each.key);
      game.wait(2);
      const HoseCurve after = hose->curve();
      // In the player's build the same keys must leave the curve as it was.
      const HoseCurve expected = build == Build::desktop ? each.moved(before, pointer) : before;
      EXPECT_TRUE(near(after.p1, expected.p1) && near(after.p2, expected.p2) && near(after.p3, expected.p3) &&
                  near(after.p4, expected.p4));
      EXPECT_EQ(std::ranges::count_if(game.names(Happening::Type::log),
                                      [](const std::string& line) { return line.find("from its bend") != line.npos; }),
                build == Build::desktop ? 3 : 0)
          << "a line for each hose when the key comes up";
    }
  }
}

}  // namespace
}  // namespace wf::fuelling
