/*
 * Carries a car's visit from the town to a game and back. On the way in, the car and the way it
 * came are stored in TownVisit before the room changes; on the way out, the door opens and the
 * service's entrances are frozen. count_down_rests() must then run once a frame, or they would
 * stay frozen.
 */
#include "hub/zones/service_visits.hpp"

#include "core/progress/town.hpp"
#include "hub/coins/purse.hpp"
#include "hub/town/town.hpp"
#include "hub/zones/action_building.hpp"
#include "hub/zones/zone_labels.hpp"

namespace wf::hub {
namespace {

constexpr double rest_time = 60;  // seconds

// Returns a reference, so that the same counter can be set when a service is left and counted down
// afterwards.
int& rest_left(World& world, Service service) {
  EntersFrozen& rests = world.state<EntersFrozen>();
  switch (service) {
    case Service::gas: return rests.gas;
    case Service::wash: return rests.wash;
    case Service::repair: return rests.repair;
    case Service::service: break;
  }
  return rests.service;
}

void send_in(World& world, std::optional<VehicleType> car, EnterMode mode) {
  TownVisit& visit = world.state<TownVisit>();
  visit.current_machine = car;
  visit.enter_mode = mode;
}

}  // namespace

void enter_service(World& world, Service service, VehicleType car) {
  send_in(world, car, EnterMode::tap);
  if (service == Service::gas) {
    // With no area left to buy, the buying step is skipped and the tutorial is done.
    advance_tutorial(world, TutorStage::tap_gas, areas_locked(world) ? TutorStage::buy_area : TutorStage::done);
  }
  // These two have no door to wait for, so the room changes at once. The others change it when
  // their closing animation ends.
  if (service == Service::gas || service == Service::wash) {
    return room_goto_ext(world, game_of(world, service), Transition::slide);
  }
  for (auto& building : world.all<obj_main_menu_action_building>()) {
    if (building.type == service) building.close();
  }
}

void show_reward(World& world, Service service) {
  if (!nearly(coins_not_shown(world), 0)) label_of(world, service)->start_reward();
}

void leave_service(World& world, Service service) {
  for (auto& building : world.all<obj_main_menu_action_building>()) {
    if (building.type == service) building.open();
  }
  world.state<Town>().roads.set_entrances_frozen(service, true);
  rest_left(world, service) = world.seconds(rest_time);
}

void count_down_rests(World& world) {
  for (const Service service : services) {
    int& frames = rest_left(world, service);
    // The entrances thaw once, in the frame that takes the counter from 1 to 0. A counter that is
    // already 0 is left alone, so a service that is not resting is not thawed again.
    if (frames > 0 && --frames == 0) world.state<Town>().roads.set_entrances_frozen(service, false);
  }
}

bool site_wants(World& world, VehicleType car) {
  return area_open(world, building_site_stage) && get_machine_by_progress(world) == car;
}

void enter_building_site(World& world, std::optional<VehicleType> car) {
  // Only a visit with a car completes the buying step; coming by the label leaves the stage as it
  // is.
  if (car) advance_tutorial(world, TutorStage::buy_area, TutorStage::done);
  if (user_data(world).get(keys::green_house_tutor) == 0) user_data(world).store(keys::green_house_tutor, 1);
  send_in(world, car, car ? EnterMode::move_car : EnterMode::tap);
  room_goto_ext(world, rm_building, Transition::slide);
}

}  // namespace wf::hub
