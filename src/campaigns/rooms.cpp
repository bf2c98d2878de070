/*
 * Passes the world to the three campaigns in turn, and each one adds its own rooms to it.
 */
#include "campaigns/rooms.hpp"

#include "campaigns/driver/controller.hpp"
#include "campaigns/navigation/controller.hpp"
#include "campaigns/water_station/station.hpp"

namespace wf {

void add_campaigns_rooms(World& world) {
  driver::add_driver_rooms(world);
  water_station::add_water_station_rooms(world);
  navigation::add_navigation_rooms(world);
}

}  // namespace wf
