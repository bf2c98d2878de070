/*
 * Gives the map editor a crossing worked by a key, a car that drives the roads and a car to look
 * at. The test car leaves the driving to its Motorist: arrive and drive each return an Arrival,
 * and answer turns that into a place in the room or the end of the car. While md is set the car is
 * being carried, and on_step does not call drive. The preview car uses no roads and only turns,
 * tilts and changes its model.
 */
#include "hub/dev/test_traffic.hpp"

#include <fmt/core.h>

#include "core/helpers/log.hpp"
#include "hub/dev/hub_keys.hpp"
#include "hub/dev/road_marker.hpp"
#include "hub/map/map_space.hpp"
#include "hub/town/town.hpp"
#include "hub/traffic/car_picture.hpp"

namespace wf::hub {
namespace {

constexpr Habits test_habits{
    .move_speed = 3, .route_length = 30, .replans_when_stuck = false, .avoids_frozen = false, .is_customer = false};
constexpr int drop_rings = 5;

// A tag for entering a service is logged as that service's lock step; the other tags are logged
// under their own names.
void log_service_steps(World& world, const Tag& tag) {
  for (const Service service : services) {
    if (tag.has(service, "_enter")) sd(world, fmt::format("{}_lock", name_of(service)));
  }
  for (const char* step : {"gas_unlock", "gas_action", "service_lock", "service_unlock", "service_wait",
                           "service_action", "wash_unlock", "repair_unlock"}) {
    if (tag.has(step)) sd(world, step);
  }
}

}  // namespace

void obj_new_menu_rail_barrier::on_key(Key key) {
  if (key == Key::digit_1) toggle();
}

// The test car.

void obj_new_menu_test_car::on_create() {
  figure = car_model(world(), vehicles::dumper);
  driver.emplace(world().state<Town>().roads, random(), test_habits).place_on_spawn_point();
  answer(driver->arrive());
}

void obj_new_menu_test_car::answer(Motorist::Arrival arrival) {
  if (arrival == Motorist::Arrival::left_town) return destroy();
  pos = to_room(world(), driver->pose().pos);
  depth = driver->depth();
  mask = Mask::box(car_mask(driver->pose().heading));
}

void obj_new_menu_test_car::on_step() {
  if (md) return obj_drag::on_step();
  const PointId before = driver->prev_pnt();
  answer(driver->drive());
  // A waiting car is logged at each step, not just when it reaches a new point.
  if (driver->prev_pnt() != before || driver->role.kind == Role::Kind::waiting) {
    log_service_steps(world(), world().state<Town>().roads[driver->prev_pnt()].tag);
  }
}

void obj_new_menu_test_car::on_press() {
  obj_drag::on_press();
  driver->lift();
  depth = carried_depth;
}

void obj_new_menu_test_car::on_release() {
  if (!std::exchange(md, false)) return;
  const auto anywhere = [](const RoadPoint&) { return true; };
  // The drop is converted to map coordinates, and any free point near enough will do. With none
  // found, the car is removed.
  const auto point = world().state<Town>().roads.nearest_free(to_map(world(), pos), drop_rings, anywhere);
  if (!point) return destroy();
  driver->place(*point);
  answer(driver->arrive());
}

void obj_new_menu_test_car::on_draw(Canvas& canvas) {
  // The place is the object's own, so a carried car follows the drag while its heading stays the
  // driver's.
  draw_car(canvas, figure, {pos, driver->pose().heading, driver->pose().tilt});
}

// The preview car.

void obj_test_car::on_create() {
  pose.pos = pos;
  figure = car_model(world(), ind);
}

void obj_test_car::on_key(Key key) {
  if (key != Key::space) return;
  ind = (ind + 1) % vehicles::count;
  figure = car_model(world(), ind);
}

void obj_test_car::on_step() {
  double& turned = world().key_held(Key::control) ? pose.tilt : pose.heading;
  // Up and down cancel out when both are held; otherwise the chosen angle changes by 1 a step. It
  // is not wrapped at 360.
  turned += int{world().key_held(Key::up)} - int{world().key_held(Key::down)};
}

void obj_test_car::on_draw(Canvas& canvas) {
  const auto guide = [&](double length, double way, Colour colour) {
    canvas.line(pos - polar(length / 2, way), pos + polar(length / 2, way), {colour});
  };
  draw_car(canvas, figure, pose);
  guide(120, pose.heading, editor_colours::cyan);
  guide(240, pose.heading, editor_colours::lime);
  // With no tilt this line covers the lime one.
  guide(240, pose.heading + pose.tilt, colours::red);
  canvas.fill(car_mask(pose.heading).moved(pos), {editor_colours::lime, 0.4});
  canvas.draw(builtin("spr_beep"), pos + to_cab(pose) * 2, {.angle = pose.heading + pose.tilt});
}

void obj_test_car::on_draw_gui(Canvas& canvas) {
  draw_note(world(), canvas, fmt::format("{:g}", pose.heading), pos, editor_colours::lime);
  draw_note(world(), canvas, fmt::format("{:g}", pose.tilt), pos - Vec2{0, 50}, editor_colours::lime);
}

}  // namespace wf::hub
