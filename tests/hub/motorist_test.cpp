/*
 * Drives cars frame by frame over small hand-made lanes and checks where they stop, what they wait
 * for and which points they hold. A test lays its lanes, builds the roads from them with
 * open_roads, and only then puts cars down, because a car is constructed on those roads. After
 * that drive() moves the cars in the order in which they were added.
 */
#include "hub/traffic/motorist.hpp"

#include <gtest/gtest.h>

#include <deque>

#include "hub/lanes.hpp"

namespace wf::hub {
namespace {

using enum Role::Kind;

class Driving : public testing::Test {
 protected:
  void open_roads() { roads = Roads(lanes.points); }

  Motorist& car_on(PointId point) {
    Motorist& car = cars.emplace_back(roads, random);
    car.place(point);
    car.arrive();
    return car;
  }

  // The car blocks its point until a test lifts it, since its freeze does not run out.
  Motorist& breakdown_on(PointId point) {
    Motorist& car = car_on(point);
    roads.hold(point, car);
    car.freeze = Motorist::for_ever;
    return car;
  }

  /// How often a car reported that it had entered a service.
  int drive(int frames) {
    int entries = 0;
    for (int frame = 0; frame < frames; ++frame) {
      for (Motorist& car : cars) entries += car.drive() == Motorist::Arrival::entered_service;
    }
    return entries;
  }

  Lanes lanes;
  Roads roads;
  Random random{1};
  // A deque leaves earlier cars where they are when another is added, so the references that tests
  // keep stay valid. Declared last, the cars are also destroyed before the roads and the random
  // source.
  std::deque<Motorist> cars;
};

TEST_F(Driving, IsHalfAsFastUpTheScreen) {
  const PointId east = lanes.add({0, 0}, 0, 60);
  const PointId north = lanes.add({0, 900}, 90, 60);
  open_roads();
  const Motorist& across = car_on(east);
  const Motorist& up = car_on(north);
  drive(200);
  // Each link costs one frame more than its length asks for.
  EXPECT_NEAR(across.pose().pos.x, 200 * 10 / 6.0, 12);
  // Upwards a link of 10 px takes ten frames plus one, so 200 frames cover about 182 px. Across it
  // takes five plus one, which gives about 333 px.
  EXPECT_NEAR(900 - up.pose().pos.y, 200 * 10 / 11.0, 12);
}

TEST_F(Driving, StopsShortOfAnObstacleAndGoesOnWhenItClears) {
  lanes.add({0, 0}, 0, 80, {{20, "on_railway_block"}});
  const PointId side_street = lanes.add({400, 50}, 0, 3);
  lanes.at(40).to_check = {side_street};
  open_roads();
  roads.set_railway_locked(true);
  Motorist& crossing_traffic = breakdown_on(side_street);
  breakdown_on(64);
  const Motorist& car = car_on(0);

  drive(400);
  // In all three halts the last point passed is four before the obstacle: 16 for the barrier at
  // 20, 36 for the check at 40, 60 for the breakdown at 64.
  EXPECT_EQ(car.prev_pnt(), 16);
  roads.set_railway_locked(false);
  drive(400);
  EXPECT_EQ(car.prev_pnt(), 36);
  crossing_traffic.lift();
  drive(400);
  EXPECT_EQ(car.prev_pnt(), 60);
  EXPECT_EQ(roads.holder(55), nullptr);
  EXPECT_EQ(roads.holder(56), &car);
}

TEST_F(Driving, AStuckCarKeepsThePointThatItIsDrivingTo) {
  for (int trial = 0; trial < 12; ++trial) {
    cars.clear();
    lanes = {};
    lanes.add({0, 0}, 0, 40);
    const PointId branch = lanes.add({10, 10}, 0, 40);
    lanes.link(0, branch);
    open_roads();
    const Motorist& car = car_on(0);
    // The obstacle stands three points past the one picked at the fork: 4 on the lane or 43 on the
    // branch. A car that picked again while stuck could escape by the free way.
    Motorist& obstacle = breakdown_on(car.next_pnt() + 3);
    drive(700);
    ASSERT_EQ(car.prev_pnt(), 0);
    obstacle.lift();
    drive(100);
    EXPECT_GT(car.pose().pos.x, 100) << "trial " << trial;
  }
}

TEST_F(Driving, QueuesOneAtATimeAndEntersOnlyWhenCalled) {
  lanes.add({0, 0}, 0, 90, {{10, "gas_enter"}, {30, "gas_unlock"}, {50, "gas_wait"}, {60, "gas_action"}});
  open_roads();
  Motorist& first = car_on(10);
  EXPECT_FALSE(roads.open_entrance(Service::gas));
  drive(400);
  EXPECT_TRUE(first.role.is(waiting, Service::gas));
  // The entrance is open again because the first car has passed the unlock point at 30 on its way
  // to 50.
  ASSERT_EQ(roads.open_entrance(Service::gas), 10);

  const Motorist& second = car_on(10);
  EXPECT_EQ(drive(400), 0);
  EXPECT_EQ(first.prev_pnt(), 50);
  EXPECT_EQ(second.role.kind, in_queue);

  first.role.kind = called;
  EXPECT_GT(drive(200), 0);
  EXPECT_TRUE(first.role.is(inside, Service::gas));
  EXPECT_EQ(first.prev_pnt(), 60);
  EXPECT_TRUE(second.role.is(waiting, Service::gas));
}

TEST_F(Driving, LiftingACarOpensWhatItHadClosed) {
  lanes.add({0, 0}, 0, 30, {{0, "wash_enter"}});
  const PointId bay = lanes.add({0, 300}, 0, 30, {{0, "parking_enter7"}, {5, "parking_lock7 freeze"}});
  open_roads();
  Motorist& customer = car_on(0);
  Motorist& parked_car = cars.emplace_back(roads, random);
  parked_car.set_down(bay + 5);
  EXPECT_TRUE(roads.parking_taken("7"));

  drive(5);
  customer.lift();
  parked_car.lift();
  EXPECT_TRUE(roads.open_entrance(Service::wash));
  EXPECT_FALSE(roads.parking_taken("7"));
  for (PointId point = 0; point < 60; ++point) EXPECT_EQ(roads.holder(point), nullptr);
}

TEST_F(Driving, ADroppedCarAvoidsPointsThatAreNotForIt) {
  lanes.add({0, 0}, 0, 5, {{0, "unplaceable"}, {1, "on_railway_check"}, {2, "parking_lock1"}, {4, "parking_enter1"}});
  open_roads();
  EXPECT_EQ(roads.drop_point({0, 0}, true), 1);
  EXPECT_EQ(roads.drop_point({0, 0}, false), 2);
  roads.set_parking_taken("1", true);
  EXPECT_EQ(roads.drop_point({0, 0}, false), 3);
  // Point 4 is nearer but is a parking entrance. Point 3, at x 30, is 469 px away and still in
  // reach; at 470 px nothing is.
  EXPECT_EQ(roads.drop_point({499, 0}, true), 3);
  EXPECT_EQ(roads.drop_point({500, 0}, true), std::nullopt);
}

}  // namespace
}  // namespace wf::hub
