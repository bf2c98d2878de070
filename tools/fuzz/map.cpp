#include <deque>

#include "fuzz/fuzz.hpp"
#include "hub/map/map_files.hpp"
#include "hub/traffic/motorist.hpp"

namespace wf::hub {
namespace {

constexpr int car_count = 3;
constexpr int frames = 400;

void drive_on(Roads roads) {
  Random random(1);
  std::deque<Motorist> cars;
  for (int car = 0; car < car_count; ++car) {
    cars.emplace_back(roads, random).place_on_spawn_point();
    cars.back().arrive();
  }
  for (int frame = 0; frame < frames; ++frame) {
    for (Motorist& car : cars) {
      if (car.drive() == Motorist::Arrival::left_town) car.place_on_spawn_point();
      fuzz::insist(std::isfinite(car.pose().pos.x + car.pose().pos.y + car.pose().heading + car.depth()));
    }
    Motorist& carried = cars.front();
    if (const auto point = frame % 100 == 99 ? roads.drop_point(carried.pose().pos, true) : std::nullopt) {
      carried.lift();
      carried.set_down(*point);
      carried.arrive();
    }
  }
}

}  // namespace
}  // namespace wf::hub

/// The input is tried as each of the two map files. Cars drive on the roads, and the editor writes both back.
void wf::fuzz::try_input(std::string_view bytes) {
  using namespace hub;
  try {
    decor_text(parse_decor(bytes));
  } catch (const BadMapFile&) {
  }
  try {
    const auto points = parse_points(bytes);
    points_text(points);
    drive_on(Roads(points));
  } catch (const BadMapFile&) {
  }
}
