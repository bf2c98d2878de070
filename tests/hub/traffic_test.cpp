/*
 * Runs the town's traffic for long stretches to show that it does not lock up. BusyTown moves bare
 * motorists over the shipped roads and plays the train, the services and the child itself; the
 * second test watches the cars of the actual room across visits to games. Both count how long a
 * car stands without an excuse and fail above a limit. Seeds make the runs of BusyTown repeatable.
 */
#include <fmt/core.h>

#include <deque>
#include <map>

#include "hub/map/map_files.hpp"
#include "hub/town_fixture.hpp"
#include "hub/traffic/motorist.hpp"
#include "platform/files/files.hpp"
#include "platform/files/places.hpp"

namespace wf::hub {
namespace {

using enum Role::Kind;

constexpr int second = 30;
constexpr int minute = 60 * second;

// A called car gets no excuse, because from then on it is expected to drive into its service.
bool has_reason_to_stand(const Motorist& car) {
  return car.freeze > 0 || car.role.kind == entering || car.role.kind == in_queue || car.role.kind == waiting;
}

enum class Child {
  watches,
  serves,   ///< calls in every customer after a while
  meddles,  ///< and also moves a car somewhere every few seconds
};

/// The town's own roads with its fifty cars, its train and a child.
class BusyTown {
 public:
  BusyTown(std::uint64_t seed, Child child) : random_(seed), child_(child) {
    for (int i = 0; i < 50; ++i) respawn(cars_.emplace_back(roads_, random_).motorist);
  }

  void run_frame(int frame) {
    run_train(frame);
    for (const Service service : services) {
      // This hits only in the frame in which a countdown runs out. An idle service counts on below
      // zero and cannot hit again until drive() gives it a new minute.
      if (--rest_[service] == 0) roads_.set_entrances_frozen(service, false);
    }
    if (child_ == Child::meddles && frame % (3 * second) == 0) move_a_car();
    for (Car& car : cars_) drive(car, frame);
  }

  PerService<int> customers;
  int trains = 0;
  int longest_stand = 0;  ///< of a car that is neither parked nor queueing
  Vec2 longest_stand_at;

 private:
  struct Car {
    Car(Roads& roads, Random& random) : motorist(roads, random) {}
    Motorist motorist;
    int stood = 0;
  };

  static void respawn(Motorist& car) {
    car.place_on_spawn_point();
    car.arrive();
  }

  void move_a_car() {
    Motorist& car = cars_.at(static_cast<std::size_t>(random_.whole(0, 49))).motorist;
    // Lifted first, so that the car's own points are free when a new place is looked for.
    car.lift();
    const auto entrance = random_.chance(0.2) ? roads_.open_entrance(random_.pick(services)) : std::nullopt;
    const Vec2 anywhere{random_.real(0, 7250), random_.real(-112, 688)};
    // Points at the crossing are allowed only while the barrier is up, that is, neither closing
    // nor waiting for its opening frame. A closed entrance also ends up here, since it yields no
    // point.
    const auto point = entrance ? entrance : roads_.drop_point(anywhere, !closing_ && opens_at_ < 0);
    if (point) car.set_down(*point);
    // Without a point, arrive() is not called and the car starts again at a spawn point, so the
    // town keeps its fifty cars.
    if (!point || car.arrive() == Motorist::Arrival::left_town) respawn(car);
  }

  /// The barrier is down for as long as a train takes, once in every minute and a half.
  void run_train(int frame) {
    // Also true at frame 0, so the first closing comes at once. The train is counted only when the
    // crossing has cleared, and the barrier lifts 680 frames later.
    if (frame % (90 * second) == 0) roads_.set_railway_locked(closing_ = true);
    if (closing_ && roads_.railway_clear()) {
      closing_ = false;
      opens_at_ = frame + 680;
      ++trains;
    }
    if (frame != opens_at_) return;
    roads_.set_railway_locked(false);
    opens_at_ = -1;
  }

  void drive(Car& car, int frame) {
    Motorist& motorist = car.motorist;
    Role& role = motorist.role;
    if (child_ != Child::watches && role.kind == waiting && frame % (20 * second) == 0) role.kind = called;

    const Vec2 before = motorist.pose().pos;
    const Motorist::Arrival arrival = motorist.drive();
    if (arrival == Motorist::Arrival::left_town) respawn(motorist);
    if (arrival == Motorist::Arrival::entered_service) {
      // Takes the service out and resets the role in one step. The car drives on as an ordinary
      // one, and the same entry is not counted twice.
      const Service service = std::exchange(role, {}).service;
      ++customers[service];
      roads_.set_entrances_frozen(service, true);
      rest_[service] = minute;
    }

    // Counts frames in a row without movement; a single move or a valid excuse sets the count back
    // to 0.
    car.stood = before == motorist.pose().pos && !has_reason_to_stand(motorist) ? car.stood + 1 : 0;
    if (car.stood > longest_stand) {
      longest_stand = car.stood;
      longest_stand_at = before;
    }
  }

  Roads roads_{parse_points(Folder(default_assets_folder()).read(points_file).value())};
  Random random_;
  Child child_;
  // The roads point to the motorists that hold them, so a car must keep its address; a deque grows
  // at its end without moving the others.
  std::deque<Car> cars_;
  PerService<int> rest_;
  bool closing_ = false;
  int opens_at_ = -1;
};

TEST(TownTraffic, FlowsForHalfAnHourWhateverTheChildDoes) {
  for (const Child child : {Child::watches, Child::serves, Child::meddles}) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(fmt::format("seed {}, child {}", seed, static_cast<int>(child)));
      BusyTown town(seed, child);
      for (int frame = 0; frame < 30 * minute; ++frame) town.run_frame(frame);

      EXPECT_LT(town.longest_stand, 90 * second) << "at " << town.longest_stand_at.x << ", " << town.longest_stand_at.y;
      // Half an hour is 54000 frames and the barrier closes every 2700, which makes 20 closings.
      // The limit leaves room for two that are late.
      EXPECT_GE(town.trains, 18);
      // Nobody calls the waiting cars in here, so no customers can be expected.
      if (child == Child::watches) continue;
      for (const Service service : services) EXPECT_GE(town.customers[service], 5) << name_of(service);
    }
  }
}

using RealTown = TownTest;

// The room adds what the bare roads lack: the real crossing, and cars that are saved and put back around each game.
TEST_F(RealTown, KeepsFlowingAcrossVisitsToGames) {
  start(3, 35);
  install(Pack::trains_game);
  std::map<std::pair<double, double>, int> stood;  // by place, since the cars are made anew at each visit
  for (int round = 0; round < 6; ++round) {
    for (const RoomId room : {rm_g3_fueling, rm_game_puzzle, rm_puzzle, rm_wash, rm_g5_repair}) {
      for (int seconds = 0; seconds < 60; ++seconds) {
        game.wait(second);
        // Samples are a second apart. A place keeps its count only if a car stood there in the
        // sample before, so 90 means a minute and a half on one spot, visits included.
        const auto before = std::exchange(stood, {});
        for (const auto& car : world().all<obj_main_menu_car>()) {
          if (has_reason_to_stand(car.motorist())) continue;
          const std::pair place{car.pos.x, car.pos.y};
          stood[place] = before.contains(place) ? before.at(place) + 1 : 0;
          ASSERT_LT(stood[place], 90) << "at " << car.pos.x << ", " << car.pos.y;
        }
      }
      ASSERT_EQ(world().count<obj_main_menu_car>(), 50);
      game.visit(room);
      finish_game();
    }
  }
}

}  // namespace
}  // namespace wf::hub
