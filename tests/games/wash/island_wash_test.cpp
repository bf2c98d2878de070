#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "campaigns/island/hint_hand.hpp"
#include "campaigns/island/router.hpp"
#include "core/progress/island.hpp"
#include "core/vehicles/boats.hpp"
#include "games/town_games.hpp"
#include "games/wash/island/brush_arm.hpp"
#include "games/wash/island/foam_arm.hpp"
#include "games/wash/island/hints.hpp"
#include "games/wash/island/water_arm.hpp"
#include "support/gameplay.hpp"

namespace wf::island_wash {
namespace {

using wash = BoatWash;

/// The boats that the island's stages bring to the wash.
std::vector<std::string> washed_boats(World& world) {
  std::set<std::string> names;
  for (int island = 0; island < std::ssize(island_size); ++island) {
    for (int stage = 0; stage < island_size.at(island); ++stage) {
      names.emplace(island_get_trans_name(world, island, stage));
    }
  }
  return {names.begin(), names.end()};
}

/// Every boat of the list, those that only come to the double puzzle among them, by their codes.
std::vector<std::string> every_boat(World& world) {
  std::vector<std::string> codes;
  for (const VehicleEntry& boat : world.state<IslandBoats>().entries()) codes.push_back(boat_key(boat.name));
  return codes;
}

/// Where the hint's hand, and a child as it shows, takes hold of the arm at rest.
Vec2 arm_at_rest(Driver& game) { return game.world().find<BoatWashHints>()->hand_start(); }

void enter_full_wash(Driver& game) {
  island_play_scenario(game.world(), {"wash", "brush"});
  game.wait_until(
      [&] {
        const auto controller = game.world().find<wash>();
        return controller && !controller->short_wash && game.settled();
      },
      Driver::usual_wait, "the full wash");
}

/// The banner of the desktop build, in the view's top-left corner.
constexpr double banner_width = 320;
/// The right edge of the narrowest view, where a finger that holds an arm as the hint does stops.
constexpr double view_right = 1024;

TEST(IslandWashArms, ReachEnoughOfEveryBoatAlsoBeneathTheBanner) {
  Driver game;
  game.go_to(island_rm_gm_wash, 0, 0);
  World& world = game.world();
  struct Arm {
    Ref<WashArm> arm;
    double least;  // percent of the boat
  };
  const Arm arms[] = {{world.create<FoamArm>(wash::boat_place, 0, Ref<wash>()), 90},
                      {world.create<BrushArm>(wash::boat_place, 0, Ref<wash>()), 90},
                      {world.create<WaterArm>(wash::boat_place, 0, Ref<wash>()), 80}};
  game.wait_until([&] { return std::ranges::all_of(arms, [](const Arm& each) { return each.arm->mt_enable; }); }, 60,
                  "the arms in");
  for (const std::string& code : every_boat(world)) {
    const std::vector<Vec2> cells =
        cells_on(Shape{Mask::of(raised_boat(world, code, code), 0, {wash::boat_place}), {}});
    EXPECT_GT(cells.size(), 200U) << code << " is drawn on the lift";
    for (const Arm& each : arms) {
      const ArmTraits& traits = each.arm->traits;
      std::vector<bool> reached(cells.size());
      const double grip = BoatWashHints::hand_from.x - traits.rest_x;
      for (double x = traits.min_x; x <= std::min(traits.max_x, view_right - grip); x += 10) {
        for (double y = traits.touch_top; y <= traits.touch_bottom; y += 6) {
          each.arm->place({x, y}, x - traits.banner_margin < banner_width);
          each.arm->aim();
          for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            reached[cell] = reached[cell] || each.arm->covers(cells[cell]);
          }
        }
      }
      const double share = 100.0 * static_cast<double>(std::ranges::count(reached, true)) / cells.size();
      EXPECT_GT(share, each.least) << code << " by the " << traits.bone;
    }
  }
}

/// Water that a child sees under the hull, at the least, in room units.
constexpr double water_strip = 10;

/// The boat swims in and rides up on the lift: afloat, its hull shows whole with water under it, and raised, its top
/// shows. A boat too tall for both on a wide screen stands as high as its top allows. The wash's cells, its arms and
/// their hints stand with the boat; on a 4:3 screen nothing moves.
TEST(IslandWash, EveryBoatShowsWholeInTheViewAndWhatWashesItStandsWithIt) {
  for (const PixelSize size : screens::framing) {
    SCOPED_TRACE(testing::Message() << "at " << size);
    Driver game({.size = size});
    island_complate_tutor(game.world(), IslandTutorial::wash);
    const bool tall = size.width * 3 <= size.height * 4;
    for (const VehicleEntry& entry : game.world().state<IslandBoats>().entries()) {
      SCOPED_TRACE(entry.name);
      // Every boat of the list, also those that the island's stages never bring here.
      game.world().state<IslandStages>().islands.at(0).at(0).boat = entry.name;
      game.go_to(island_rm_gm_wash, 0, 0);
      const auto controller = game.world().find<wash>();
      ASSERT_EQ(controller->boat_code, boat_key(entry.name));
      const Rect view = controller->view();
      double top = view.bottom, bottom = view.top;
      game.frame_runner = [&](World& world) {
        world.run_frame();
        if (!controller->boat) return;
        const Rect box = controller->boat->box();
        top = std::min(top, box.top);
        bottom = std::max(bottom, box.bottom);
      };
      const auto foam = game.await<FoamArm>(600);
      game.wait_until([&] { return foam->ready(); }, 300, "the foam arm ready");
      game.frame_runner = &World::run_frame;

      EXPECT_GE(top, view.top) << "the top of the raised boat shows";
      if (bottom - top + water_strip <= view.height()) {
        EXPECT_LE(bottom, view.bottom - water_strip) << "and its hull afloat, with water under it";
      } else {
        EXPECT_NEAR(top, view.top, 1) << "a boat taller than the view stands as high as it can";
      }
      if (tall) {
        EXPECT_EQ(controller->place, wash::boat_place);
      }
      const Vec2 raised_by = controller->place - wash::boat_place;
      EXPECT_EQ(controller->boat->pos, controller->place);
      EXPECT_EQ(controller->lift->pos.y - controller->place.y, 0) << "the lift under the boat";
      EXPECT_EQ(foam->pos.y, controller->place.y);
      EXPECT_EQ(game.world().find<BoatWashHints>()->hand_start(), BoatWashHints::hand_from + raised_by);
      // The cells lie on the boat as it is drawn on the lift.
      const Rect cells = *controller->silhouette.box(), drawn = controller->boat->box();
      EXPECT_LE(distance(cells.top_left(), drawn.top_left()), 2);
      EXPECT_LE(distance(cells.bottom_right(), drawn.bottom_right()), 2);
    }
    expect_clean(game);
  }
}

/// Every boat, in the short wash and in the full one, on every screen: the wash is won, the tutorial is over, and the
/// chain goes on.
TEST(IslandWash, EveryBoatIsWashedShortAndFull) {
  for (const bool short_wash : {true, false}) {
    SCOPED_TRACE(short_wash ? "short wash" : "full wash");
    on_every_screen([&](Driver& game) {
      for (const std::string& name : washed_boats(game.world())) {
        SCOPED_TRACE(name);
        game.go_to(island_rm_gm_wash, name);
        if (!short_wash) enter_full_wash(game);
        const auto controller = game.world().find<wash>();
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->boat_code, boat_key(name));
        EXPECT_EQ(controller->short_wash, short_wash);
        const RoomId voyage = game.world().room_named(island_rm_g5_cabine.name) ? island_rm_g5_cabine : rm_main_menu;
        bool brushed = false;
        game.frame_runner = [&](World& world) {
          world.run_frame();
          brushed = brushed || world.exists<BrushArm>();
        };
        game.play();
        game.frame_runner = &World::run_frame;
        EXPECT_EQ(game.room(), voyage.name);
        EXPECT_EQ(brushed, !short_wash);
        EXPECT_FALSE(island_get_tutor(game.world(), IslandTutorial::wash));
      }
    });
  }
}

TEST(IslandWash, TheArmsShowThemselvesOnTheFirstWashAndItsFlagIsSavedAsTheBoatLeaves) {
  Driver game;
  game.go_to(island_rm_gm_wash, 2, 0);
  World& world = game.world();
  ASSERT_TRUE(island_get_tutor(world, IslandTutorial::wash));

  const auto foam = game.await<FoamArm>(600);
  game.wait_until([&] { return foam->amd && foam->alpha_hand >= 1; }, 300, "the hand on the foam arm");
  game.wait_until([&] { return !foam->amd; }, 300, "the end of the demonstration");
  const auto controller = world.find<wash>();
  EXPECT_GT(controller->soap_prog, 0) << "the hand really sprays";

  // Pending while the boat is washed and lowered; done from the moment it swims off the lift.
  std::optional<bool> pending_lowering, pending_leaving;
  game.frame_runner = [&](World& running) {
    running.run_frame();
    const auto boat = running.find<WashedBoat>();
    if (!boat) return;
    const std::string_view now = boat->figure.animation();
    if (now.starts_with("dock_liftdown")) pending_lowering = island_get_tutor(running, IslandTutorial::wash);
    if (now == "dock_swimout_1" && !pending_leaving) pending_leaving = island_get_tutor(running, IslandTutorial::wash);
  };
  game.play();
  game.frame_runner = &World::run_frame;
  EXPECT_EQ(pending_lowering, true);
  EXPECT_EQ(pending_leaving, false);
  EXPECT_EQ(game.get("island_data.json").value("complete_tutorial_2", 0), 1) << "saved";

  // The next wash needs no showing.
  game.go_to(island_rm_gm_wash, 2, 1);
  const auto next = game.await<FoamArm>(600);
  game.wait_until([&] { return next->ready(); }, 300, "the foam arm ready");
  EXPECT_FALSE(next->amd);
  EXPECT_TRUE(world.find<BoatWashHints>()->waiting()) << "its idle hint is on its way";
  expect_clean(game);
}

TEST(IslandWash, AnIdleArmGetsADragHintUntilItIsTaken) {
  Driver game;
  island_complate_tutor(game.world(), IslandTutorial::wash);
  game.go_to(island_rm_gm_wash, 1, 0);
  const auto foam = game.await<FoamArm>(600);
  game.wait_until([&] { return foam->ready(); }, 300, "the foam arm ready");
  for (int hint = 0; hint < 2; ++hint) {
    const auto hand = game.await<island_obj_hnd>(5 * 30 + 2);
    const auto hints = game.world().find<BoatWashHints>();
    EXPECT_EQ(hand->pos, hints->hand_start());
    EXPECT_EQ(hand->end_point, hints->hand_end());
    game.wait_until([&] { return !hand; }, 300, "the hand gone");
  }
  game.await<island_obj_hnd>(5 * 30 + 2);
  game.wait(12);
  game.down(arm_at_rest(game));
  EXPECT_TRUE(foam->md);
  EXPECT_FALSE(game.world().exists<island_obj_hnd>()) << "a hand on its way goes when the child takes the arm";
  game.wait(10 * 30);
  EXPECT_FALSE(game.world().exists<island_obj_hnd>()) << "no hint while the arm is held";
  game.up();
  expect_clean(game);
}

/// What the wash does where it would otherwise hang: a goal reached in the demonstration, and a boat with no cells.
TEST(IslandWash, AGoalReachedByTheHandOrABoatWithNothingToWashMovesOn) {
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "no cells" : "goal in the demonstration");
    Driver game;
    game.go_to(island_rm_gm_wash, 0, 3);
    const auto controller = game.world().find<wash>();
    if (empty) {
      controller->ds_soap_list.clear();
    } else {
      // All but a few cells soaped already: the hand's spray passes the goal.
      const std::size_t left = controller->ds_soap_list.size() / 20;
      for (std::size_t cell = left; cell < controller->ds_soap_list.size(); ++cell) {
        controller->ds_soap_list[cell].state = SoapCell::State::soaped;
      }
      controller->soap_prog = static_cast<int>(controller->ds_soap_list.size() - left);
    }
    const auto foam = game.await<FoamArm>(600);
    game.wait_until([&] { return !foam; }, 600, "the foam arm gone by itself");
    EXPECT_EQ(controller->phase, wash::Phase::rinse);
    if (empty) {
      // With nothing to wash, every arm goes by itself and the boat swims on.
      game.wait_until([&] { return !game.in_room(island_rm_gm_wash); }, 1500, "the wash over untouched");
    } else {
      EXPECT_TRUE(game.await<WaterArm>(60));
    }
    expect_clean(game);
  }
}

/// A wash past its tutorial at island 0 stage 1, soaped all over by hand and with its water arm ready: gives the
/// controller and the water arm.
std::pair<Ref<wash>, Ref<WaterArm>> soaped_with_the_water_ready(Driver& game) {
  island_complate_tutor(game.world(), IslandTutorial::wash);
  game.go_to(island_rm_gm_wash, 0, 1);
  const auto controller = game.world().find<wash>();
  const auto foam = game.await<FoamArm>(600);
  game.wait_until([&] { return foam->ready(); }, 300, "the foam arm ready");
  for (SoapCell& cell : controller->ds_soap_list) cell.state = SoapCell::State::soaped;
  controller->soap_prog = static_cast<int>(controller->ds_soap_list.size());
  game.down(arm_at_rest(game));
  game.wait(2);
  game.up();
  const auto water = game.await<WaterArm>(300);
  game.wait_until([&] { return water->ready(); }, 300, "the water arm ready");
  return {controller, water};
}

TEST(IslandWash, AHeldWaterArmIsTakenFortyFiveFramesAfterItsGoal) {
  Driver game;
  const auto [controller, water] = soaped_with_the_water_ready(game);
  // The water has only a few cells left to rinse.
  for (std::size_t cell = 0; cell < controller->ds_soap_list.size(); cell += wash::sample_step) {
    controller->ds_soap_list[cell].state = SoapCell::State::rinsed;
  }
  controller->end_wash_prog = static_cast<int>(controller->ds_soap_list.size());
  game.down(arm_at_rest(game));
  game.wait_until([&] { return water->out; }, 10, "the goal");
  game.wait(44);
  EXPECT_TRUE(water->md) << "held on after the goal";
  game.wait(1);
  EXPECT_FALSE(water->md) << "taken away";
  EXPECT_EQ(controller->phase, wash::Phase::done);
  game.up();
  game.play();
  expect_clean(game);
}

TEST(IslandWash, AnArmHeldThroughThePauseIsLetGoAndAWashLeftFromThePauseKeepsItsTutorial) {
  Driver game;
  game.go_to(island_rm_gm_wash, 1, 2);
  const auto foam = game.await<FoamArm>(600);
  game.wait_until([&] { return foam->ready() && std::abs(foam->pos.x - foam->traits.rest_x) < 1; }, 900,
                  "the foam arm back at rest after its demonstration");
  game.down(arm_at_rest(game));
  game.glide({600, 300}, 10);
  ASSERT_TRUE(foam->md);
  pause_and_choose<obj_pBack>(game, island_rm_gm_wash, Pausing::by_button);
  EXPECT_FALSE(foam->md) << "the continue lets go of the arm";
  EXPECT_TRUE(foam->mt_enable);

  pause_and_choose<obj_pHome>(game, rm_main_menu);
  EXPECT_TRUE(island_get_tutor(game.world(), IslandTutorial::wash)) << "the boat never left the lift";
  expect_clean(game);
}

/// Rinses a little, and lets the system take the game away while the water arm is held; back, with the wash surface
/// lost or kept, the arm is let go. Gives the screen of the frame after.
std::vector<std::uint8_t> rinse_through_a_system_pause(Driver& game, bool surface_lost) {
  const auto [controller, water] = soaped_with_the_water_ready(game);
  game.down(arm_at_rest(game));
  game.glide({600, 300}, 20);
  game.up();  // which keeps a copy of the surface
  game.down(arm_at_rest(game));
  game.wait(3);

  if (surface_lost) controller->surf.reset();
  game.world().report_system_pause();
  game.wait();
  EXPECT_FALSE(water->md) << "let go, as the finger was lifted meanwhile";
  EXPECT_TRUE(controller->surf);
  EXPECT_EQ(game.count(Happening::Type::log, "reloaded surf"), surface_lost ? 1 : 0);
  const Image screen = game.screen();
  game.wait(5);
  EXPECT_EQ(game.count(Happening::Type::log, "EU0"), 1) << "once for the pause";
  game.up();
  const auto* first = screen.at(0, 0);
  return {first, first + static_cast<std::size_t>(screen.size.width) * screen.size.height * Image::channels};
}

TEST(IslandWash, BackFromASystemPauseAHeldArmIsLetGoAndTheWashSurfaceIsWholeAgain) {
  std::vector<std::uint8_t> screens[2];
  for (const bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "the surface lost with the graphics card's memory" : "the surface kept");
    Driver game({}, Rendering::on_demand);
    screens[lost] = rinse_through_a_system_pause(game, lost);
    game.play();
    expect_clean(game);
  }
  ASSERT_EQ(screens[0].size(), screens[1].size());
  int changed = 0;
  for (std::size_t i = 0; i < screens[0].size(); ++i) changed += std::abs(screens[0][i] - screens[1][i]) > 8;
  EXPECT_LT(changed, static_cast<int>(screens[0].size() / 1000)) << "the rinsed foam as it was at the last release";
}

}  // namespace
}  // namespace wf::island_wash
