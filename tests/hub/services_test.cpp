/*
 * Plays the hub from the child's side: services that take cars and pay coins, the lessons of the
 * tutorial, and the padlock that sells areas. The tests act through visits, taps and drags, then
 * compare the running world with the saved user data. Most begin from progress written by start(),
 * whereas the tutorial tests launch without it and let the lessons build up the save.
 */
#include "core/touch/screen_locker.hpp"
#include "hub/coins/area_locker.hpp"
#include "hub/coins/counter.hpp"
#include "hub/map/camera.hpp"
#include "hub/return_button.hpp"
#include "hub/town_fixture.hpp"
#include "hub/tutorial/drag_lesson.hpp"
#include "hub/tutorial/hand.hpp"
#include "hub/zones/drop_zones.hpp"
#include "hub/zones/zone_labels.hpp"

namespace wf::hub {
namespace {

using testing::ElementsAre;

using Services = TownTest;

TEST_F(Services, EachTakesACarPaysItsCoinsAndRestsForAMinute) {
  start(3);
  int coins = 0;
  for (const auto& [service, reward] :
       {std::pair{Service::wash, 15}, {Service::repair, 10}, {Service::gas, 5}, {Service::service, 5}}) {
    SCOPED_TRACE(name_of(service));
    game.visit(game_of(world(), service));
    const auto& cars = world().state<Town>().main_menu_cars;
    const auto inside = std::ranges::find(cars, Role::Kind::inside, [](const auto& car) { return car.trip.role.kind; });
    ASSERT_NE(inside, cars.end());
    EXPECT_EQ(world().state<TownVisit>().current_machine, inside->type);

    finish_game();
    // The total is carried from one service to the next: 15, 25, 30, then 35.
    EXPECT_EQ(saved("coin_cnt"), coins += reward);
    const Roads& roads = world().state<Town>().roads;
    const RoadPoint& entrance = roads[roads.enters[service].front()];
    // The two waits test both sides of the minute: the entrance is still frozen after 55 seconds
    // and open after 60.
    game.wait(game.world().seconds(55));
    EXPECT_EQ(shown_coins(world()), coins);
    EXPECT_EQ(world().count<obj_main_menu_car>(), 50);
    EXPECT_TRUE(entrance.frozen);
    game.wait(game.world().seconds(5));
    EXPECT_FALSE(entrance.frozen);
  }
  // The sounds go by visits and not by coins: four visits make 20 sounds, although they pay 35
  // coins.
  EXPECT_EQ(game.heard("snd_coin_add"), 4 * 5);
}

TEST_F(Services, TheBuildingSiteTakesOnlyTheVehicleThatItNeeds) {
  game.put("setting.json", "house_0", "1");
  start(1);
  const Vec2 site = to_room(world(), building_site_zone.centre());
  guide.pick_up_any(site, vehicles::flatbed_truck);
  guide.carry_to(site);
  // Gives a truck that was wrongly accepted the time to start the game.
  game.wait(30);
  ASSERT_TRUE(game.in_room(rm_main_menu));

  game.visit(rm_building);
  EXPECT_EQ(world().state<TownVisit>().current_machine, vehicles::concrete_pump);
  finish_game();
  EXPECT_EQ(world().count<obj_main_menu_car>(), 50);
}

TEST_F(Services, TheReturnButtonComesInEveryThirdGame) {
  start(0);
  // Stage 0 is a multiple of three as well, yet it brings no button. Stage 3 comes last so that
  // the button is there for the tap below.
  for (const int stage : {0, 4, 3}) {
    world().state<TownVisit>().game_stage = stage;
    game.go_to(rm_wash);
    EXPECT_EQ(world().exists<obj_notification_btn>(), stage == 3);
  }
  game.tap(world().find<obj_notification_btn>()->pos);
  game.until(rm_main_menu, 100);
  // Leaving by the button pays nothing, unlike a finished game.
  EXPECT_EQ(saved("coin_cnt"), 0);
}

class Tutorial : public TownTest, public testing::WithParamInterface<PixelSize> {
 protected:
  Tutorial() : TownTest({.size = GetParam()}) {}

  /// Taps where the hand does, as a child would, once the map has come to rest.
  void follow_hand() {
    const auto hand = game.await<obj_main_menu_help>(300);
    game.wait(40);
    game.tap(hand->pos);
  }
};

TEST_P(Tutorial, LeadsThroughTwoGamesToTheFirstArea) {
  game.until(rm_main_menu);
  const Rect first_screen = world().camera;
  // A long sideways drag must leave the camera alone while the hand is leading.
  game.drag({900, 60}, {300, 60});
  EXPECT_EQ(world().camera, first_screen);

  follow_hand();
  game.until(game_of(world(), Service::service), 300);
  finish_game();
  follow_hand();
  game.until(rm_g3_fueling, 300);
  finish_game();
  follow_hand();
  game.wait(25);

  EXPECT_EQ(saved("menu_tutor_stage"), 3);
  EXPECT_EQ(saved("menu_unlock_stage"), 1);
  // The two games have paid exactly the price of the first area, so nothing is left over.
  EXPECT_EQ(saved("coin_cnt"), 0);
  EXPECT_FALSE(world().exists<obj_screen_locker>());
  game.wait(20);
  EXPECT_EQ(game.await<obj_main_menu_help>(300)->pos, world().find<obj_main_menu_site_label>()->face());
}

TEST_P(Tutorial, TeachesCarryingOnTheSecondLaunch) {
  game.until(rm_main_menu);
  // The save is edited while the game is stopped, so the next launch reads a child who is past the
  // first lesson but has not yet carried a car.
  game.stop();
  game.put("user_data.json", "menu_tutor_stage", "3");
  game.until(rm_main_menu);
  const auto car = world().find<obj_main_menu_lesson_car>();
  const Vec2 home = car->pos;
  const auto ghost = game.await<obj_main_menu_ghost_car>();
  game.wait_until([&] { return ghost->state() == obj_main_menu_car::State::landing; }, 200);
  EXPECT_TRUE(world().camera.contains(home) && world().camera.contains(ghost->pos));
  // Watching the ghost does not complete the lesson; the visit further down does.
  EXPECT_EQ(saved("car_drag_tutor"), 0);

  ASSERT_TRUE(guide.pick_up(car));
  // A drop 100 px above its place leads nowhere, so the car has to come back to exactly where it
  // stood.
  guide.carry_to(home - Vec2{0, 100});
  game.wait(200);
  EXPECT_EQ(car->pos, home);

  game.visit(rm_g3_fueling);
  EXPECT_EQ(saved("car_drag_tutor"), 1);
  EXPECT_EQ(world().state<Town>().main_menu_cars.size(), 50);
  EXPECT_EQ(menu_zoom_size(world()), 1);
}

INSTANTIATE_TEST_SUITE_P(OnEveryScreen, Tutorial, testing::ValuesIn(screens::all));

using Padlock = TownTest;

TEST_F(Padlock, SellsTheAreasInTurnAndOnlyBlinksWhenCoinsAreShort) {
  start(0, 309);
  const auto padlock = world().find<obj_main_menu_locker>();
  const auto tap = [&] {
    guide.scroll_to(padlock->pos);
    guide.tap(padlock);
  };
  for (int area = 0; area < 2; ++area) {
    tap();
    game.wait(30);
    // This tap must not buy a second area. If it did, the balance and the list of events below
    // would both differ.
    tap();  // while the clouds blow away
    game.wait(50);
  }
  tap();
  EXPECT_TRUE(world().find<obj_main_menu_coin_indicator>()->blinking());
  // The first two areas cost 60 together, which takes 309 down to 249. The third costs 250, so the
  // purse is one coin short until the next coin is added.
  EXPECT_EQ(saved("coin_cnt"), 249);
  EXPECT_EQ(shown_coins(world()), 249);

  add_coins(world(), 1);
  tap();
  game.wait(80);
  // The reference turns false because the padlock is gone once the third area is sold.
  EXPECT_FALSE(padlock);
  EXPECT_THAT(gameplay_events(),
              ElementsAre(R"({"menu_unlock":"1"})", R"({"menu_unlock":"2"})", R"({"menu_unlock":"3"})"));
}

TEST_F(Padlock, QuittingRightAfterTheTapKeepsWhatWasPaidFor) {
  start(2, 250);
  const auto padlock = world().find<obj_main_menu_locker>();
  guide.scroll_to(padlock->pos);
  guide.tap(padlock);
  // No frame is waited for after the tap, so payment and new stage have to be saved together
  // without relying on the clouds' animation to finish.
  game.stop();
  EXPECT_EQ(saved("coin_cnt"), 0);
  EXPECT_EQ(saved("menu_unlock_stage"), 3);
}

}  // namespace
}  // namespace wf::hub
