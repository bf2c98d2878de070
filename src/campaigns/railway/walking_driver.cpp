/*
 * Turns a vehicle's catalogue entry into the driver's walk, with the start taken from the view and
 * the finish from the vehicle's position.
 */
#include "campaigns/railway/walking_driver.hpp"

#include "core/screen/screen.hpp"
#include "core/vehicles/catalogue.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

constexpr double off_screen = 100;
constexpr std::string_view seat = "driver_head";

}  // namespace

std::optional<WalkingDriver> get_pzl_vodila(World& world, std::string_view vehicle, Vec2 vehicle_at) {
  const VehicleEntry* entry = world.state<RailwayVehicles>().find(vehicle);
  if (!entry) return std::nullopt;
  const auto skin = entry->text("driver.skin");
  const auto ground = entry->number("driver.ground");
  const auto engine_frame = entry->number("driver.engine_frame");
  // Skin, ground and engine frame are all required. The side and the seat are optional: he then
  // comes from the left, or stops at the vehicle's own x. A vehicle at 512 with its seat at -80
  // gives a finish of 432.
  if (!skin || !ground || !engine_frame) return std::nullopt;
  const auto seated = entry->markers.find(seat);
  const Rect view = world.state<Screen>().view();
  return WalkingDriver{
      .engine_frame = static_cast<int>(*engine_frame),
      .start_x = entry->text("driver.from") == "right" ? view.right + off_screen : view.left - off_screen,
      .y = *ground,
      .finish_x = vehicle_at.x + (seated == entry->markers.end() ? 0 : seated->second.x),
      .skin = *skin};
}

}  // namespace wf
