/*
 * Puts the town together when its controller is created, and takes the cars away when the room
 * ends. `on_create` lays the ground and the decor first, then the zones, the labels and the
 * traffic. `on_room_end` writes the cars into `Town`, and the next `start_traffic` sets them on
 * the road again. The boat comes by a timer of its own, once its pack is ready.
 */
#include "hub/town/controller.hpp"

#include "core/packs/packs.hpp"
#include "hub/ambient/town_life.hpp"
#include "hub/coins/area_locker.hpp"
#include "hub/events/event_controller.hpp"
#include "hub/labels/pointer.hpp"
#include "hub/map/camera.hpp"
#include "hub/map/ground.hpp"
#include "hub/map/map_space.hpp"
#include "hub/progress.hpp"
#include "hub/transit/boat.hpp"
#include "hub/transit/level_crossing.hpp"
#include "hub/tutorial/drag_lesson.hpp"
#include "hub/tutorial/tutorial.hpp"
#include "hub/zones/action_building.hpp"
#include "hub/zones/drop_zones.hpp"
#include "hub/zones/service_visits.hpp"
#include "hub/zones/zone_labels.hpp"

namespace wf::hub {
namespace {

constexpr double event_controller_depth = -10000;

/// The building site gives way to the pieces of the finished house.
bool shows(const Decor& piece, bool house_finished) {
  // The two names are spelled differently, so the building site's picture misses this prefix and
  // reaches the test below.
  if (piece.type.starts_with("green_hause_")) return house_finished;
  return piece.type != "green_house_building.png" || !house_finished;
}

}  // namespace

void obj_main_menu_ctrl::on_create() {
  create<obj_main_menu_camera>();
  lay_ground(world());
  place_decor();
  bring_town_to_life(world());
  make_drop_zones(world());
  make_action_buildings(world());
  make_zone_labels(world());
  if (areas_locked(world())) create<obj_main_menu_locker>({}, obj_main_menu_locker::usual_depth);
  start_traffic();
  // An event controller that is already there is kept, so there are never two from here.
  if (!world().exists<obj_main_menu_event_ctrl>()) create<obj_main_menu_event_ctrl>({}, event_controller_depth);
  boat.start(seconds(1));
}

void obj_main_menu_ctrl::place_decor() {
  const bool house_finished = green_house_finished(world());
  for (const Decor& piece : world().state<Town>().menu_arr_elements) {
    if (!shows(piece, house_finished)) continue;
    create<obj_main_menu_element>(to_room(world(), piece.pos), piece.depth, load_element(world(), piece.type));
  }
}

void obj_main_menu_ctrl::start_traffic() {
  Town& town = world().state<Town>();
  const bool afresh = tutorial_clears_traffic(world());
  for (SavedCar& car : town.main_menu_cars) {
    if (car.trip.role.kind != Role::Kind::inside) continue;
    // The exchange leaves the saved car with a default role, so it is resumed below as a car that
    // is no longer inside.
    const Service service = std::exchange(car.trip.role, {}).service;
    show_reward(world(), service);
    if (!afresh) leave_service(world(), service);
  }
  // This waits for the loop, which needs the saved cars to show their rewards.
  if (afresh) town.clear_traffic();

  create<obj_main_menu_rail_barrier>(to_room(world(), LevelCrossing::place), LevelCrossing::usual_depth);
  create<obj_main_menu_tutorial>();
  if (drag_lesson_due(world())) {
    // The lesson car has the streets to itself: no saved car is resumed and the town is not
    // filled.
    create<obj_main_menu_lesson_car>();
    return;
  }
  for (const SavedCar& car : town.main_menu_cars) create<obj_main_menu_car>()->resume(car);
  fill_with_cars(world());
}

void obj_main_menu_ctrl::bring_boat() {
  // Until the pack is ready, the timer asks again every five seconds.
  if (!world().state<LoadStatus>().ready(Pack::island_game)) return boat.start(seconds(5));
  create<obj_main_menu_boat>();
}

/// The boat's picture is loaded in the first frame after the build, as the town fades in, rather than in the one that
/// builds it or in the one that brings the boat, while the child looks on.
void obj_main_menu_ctrl::load_boat_picture() {
  // The flag is set whether or not the pack is ready, so each visit makes one attempt.
  if (std::exchange(boat_picture_loaded, true)) return;
  if (world().state<LoadStatus>().ready(Pack::island_game)) hub::load_boat_picture(world());
}

void obj_main_menu_ctrl::on_end_step() {
  load_boat_picture();
  place_pointers(world());
}

void obj_main_menu_ctrl::on_room_end() {
  auto& saved = world().state<Town>().main_menu_cars;
  saved.clear();
  for (auto& car : world().all<obj_main_menu_car>()) {
    // A car that is being carried is not remembered. The trip is taken before `destroy`, because
    // `on_destroy` makes the driver leave the road.
    if (car.state() != obj_main_menu_car::State::carried) saved.push_back({car.type(), car.motorist().trip()});
    car.destroy();
  }
}

}  // namespace wf::hub
