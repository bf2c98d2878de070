#include <gtest/gtest.h>

#include "games/police/car/camera.hpp"
#include "games/police/race.hpp"

namespace wf::police {
namespace {

/// The car's box about its position, as its drawing stands level on the road.
Rect car_box(Vec2 car) { return {car.x - 143, car.y - 123, car.x + 130, car.y + 50}; }

TEST(RaceCamera, KeepsTheCarWholeAndTheRoadUnderItAsLongAsTheViewCanHoldBoth) {
  struct Case {
    double view_height;
    double flight;  // how far the car flies above where it drives on the road
    bool road_kept;
  };
  const std::array cases{
      Case{575, 0, true},    Case{575, 250, true}, Case{575, 420, true},
      Case{575, 600, false}, Case{768, 600, true}, Case{800, 0, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.view_height << " high, flying " << each.flight);
    const double line = 400;
    const Vec2 car{1000, line + 22 - each.flight};
    const Sight sight{car_box(car), line};
    const double wanted = follow_target(car, {1024, each.view_height}).y;
    const double top = top_in_sight(wanted, each.view_height, sight);
    EXPECT_GE(sight.car.top, top);
    EXPECT_LE(sight.car.bottom, top + each.view_height);
    EXPECT_EQ(line + surface_depth <= top + each.view_height, each.road_kept);
    // On the road the camera follows the car as it always has.
    if (each.flight == 0) {
      EXPECT_EQ(top, wanted);
    }
  }
}

}  // namespace
}  // namespace wf::police
