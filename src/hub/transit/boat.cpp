/*
 * Moves a boat between a dock and the open sea by the voyage in its BoatState. The departure timer
 * calls set_sail(), on_step() advances the voyage, and an arrival either activates the island
 * event at the dock or, at sea, takes the current boat and starts the timer again. The state is
 * kept in the Timetable while the room is gone.
 */
#include "hub/transit/boat.hpp"

#include <fmt/core.h>

#include "core/progress/island.hpp"
#include "core/vehicles/boats.hpp"
#include "hub/events/event_controller.hpp"
#include "hub/events/map_events.hpp"
#include "hub/map/map_space.hpp"
#include "hub/progress.hpp"

namespace wf::hub {
namespace {

constexpr Vec2 dock{4300, 80};
constexpr Vec2 open_sea{7500, 80};
constexpr double boat_scale = 0.2;
constexpr double far_out = 0.3;  // of the way
constexpr double depth_far_out = 1;
constexpr double depth_at_dock = -931;
constexpr double retry_time = 5;  // seconds

std::string current_boat(World& world) { return boat_key(island_get_trans_name(world)); }

Sprite boat_picture(World& world, const std::string& boat) {
  return loadSprite(world, fmt::format("island_game/boats/animation/{0}/{0}_dock_2.json", boat),
                    fmt::format("spr_boat_{}", boat));
}

}  // namespace

void obj_main_menu_boat::on_create() {
  const BoatState at_sea{.boat = current_boat(world()), .alarm_time = seconds(retry_time)};
  ship = world().state<Timetable>().menu_boat_data.value_or(at_sea);
  departure.start(ship.alarm_time);
  load_picture();
  take_position();
}

void obj_main_menu_boat::on_room_end() {
  // The timer goes with the room, so what is left of it is kept for on_create() to start again.
  ship.alarm_time = departure.remaining();
  world().state<Timetable>().menu_boat_data = ship;
}

void obj_main_menu_boat::take_current_boat() {
  ship.boat = current_boat(world());
  load_picture();
}

void obj_main_menu_boat::load_picture() { figure = Figure(boat_picture(world(), ship.boat), "parad_swim"); }

void obj_main_menu_boat::set_sail() {
  // While the area is closed the boat stays put and asks again after retry_time.
  if (!area_open(world(), 2)) return departure.start(seconds(retry_time));
  if (ship.voyage.move_pos == 1) ship.voyage.move_dir = -1;
  ship.voyage.is_moving = true;
}

void obj_main_menu_boat::on_step() {
  const bool arrived = ship.voyage.advance();
  take_position();
  if (!arrived) return;
  if (ship.voyage.move_pos == 0) return activate_event(world(), world().state<MapEvents>().first_of(EventType::island));
  take_current_boat();
  departure.start(seconds(random().whole(10, 20)));
}

void obj_main_menu_boat::take_position() {
  // Halfway, at 0.5, the square is 0.25 and x is 4300 + 0.25 * 3200 = 5100; the depth changes at
  // about 0.55.
  const double way_out = ship.voyage.move_pos * ship.voyage.move_pos;  // slowest at the dock
  pos = to_room(world(), lerp(dock, open_sea, way_out));
  depth = way_out > far_out ? depth_far_out : depth_at_dock;
  // A negative direction mirrors the picture, so the boat turns with its course.
  scale = {boat_scale * ship.voyage.move_dir, boat_scale};
}

void load_boat_picture(World& world) {
  // A boat that comes back from the sea turns into the boat of the island's current stage.
  const std::string current = current_boat(world);
  const auto& kept = world.state<Timetable>().menu_boat_data;
  if (kept && kept->boat != current) boat_picture(world, kept->boat);
  boat_picture(world, current);
}

}  // namespace wf::hub
