#pragma once

#include <optional>

#include "core/vehicles/catalogue.hpp"
#include "hub/map/service.hpp"

/// Going into the town's buildings with a car, and coming out again.
namespace wf::hub {

/// The car stands at the action point: the door closes, where there is one, and the game begins.
void enter_service(World& world, Service service, VehicleType car);
/// Its label hands out whatever the game has paid.
void show_reward(World& world, Service service);
/// The door opens, and the service rests for a minute, in which no car turns in by itself.
void leave_service(World& world, Service service);
/// One frame of those rests.
void count_down_rests(World& world);

/// Whether the building site is open and its next stage needs that vehicle.
bool site_wants(World& world, VehicleType car);
/// Goes to the building site, with the car that was dropped on it or, by its label, with none.
void enter_building_site(World& world, std::optional<VehicleType> car);

}  // namespace wf::hub
