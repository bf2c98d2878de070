/*
 * Assembles the game inside a given world: it installs the hook that fits the camera to a room,
 * registers the rooms feature by feature, and then enters the start room. The order in start_game
 * matters, since entering a room needs both the hook and the registrations to be there already.
 */
#include "app/game.hpp"

#include "app/dev/menu.hpp"
#include "app/start_up.hpp"
#include "core/rooms/room_change.hpp"
#include "core/screen/screen.hpp"
#include "engine/world/world.hpp"
#include "games/city_games/rooms.hpp"
#include "games/fuelling/rooms.hpp"
#include "games/greenhouse/rooms.hpp"
#include "games/navigation/controller.hpp"
#include "games/police/rooms.hpp"
#include "games/puzzles/rooms.hpp"
#include "games/station/rooms.hpp"
#include "games/stock/rooms.hpp"
#include "games/train_driver/controller.hpp"
#include "games/wash/rooms.hpp"
#include "games/water_station/station.hpp"
#include "games/workshop/rooms.hpp"
#include "hub/hub.hpp"
#include "interface/rooms.hpp"
#include "services/rooms.hpp"

namespace wf {
namespace {

/// The paused game will come back with the camera that it had, so the pause keeps its fit even in a resized window.
void fit_room(World& world) {
  if (!world.in_room(rm_pause)) return setup_view(world);
  // The pause skips setup_view and builds its camera around the reference centre from the size
  // that Screen already holds.
  world.camera = Rect::around(ref_centre, world.state<Screen>().size());
}

/// One line for each feature.
void add_rooms(World& world) {
  // A new feature adds its own call to this list; its rooms cannot be entered by the world until
  // they are registered.
  add_start_room(world);
  add_carrier_rooms(world);
  add_interface_rooms(world);
  add_services_rooms(world);
  add_dev_rooms(world);
  add_hub_rooms(world);
  add_puzzles_rooms(world);
  add_fuelling_rooms(world);
  add_city_games_rooms(world);
  add_greenhouse_rooms(world);
  add_wash_rooms(world);
  add_workshop_rooms(world);
  add_station_rooms(world);
  add_police_rooms(world);
  add_stock_rooms(world);
  driver::add_driver_rooms(world);
  water_station::add_water_station_rooms(world);
  navigation::add_navigation_rooms(world);
}

}  // namespace

void start_game(World& world) {
  // Set ahead of world.start, so that the very first room is fitted too.
  world.before_entry = fit_room;
  add_rooms(world);
  world.start(rm_start);
}

}  // namespace wf
