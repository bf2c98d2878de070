/*
 * Runs one round at the town's station as a chain of callbacks and timers. on_create builds the
 * scene, a docked nozzle starts the short wait before the pump rises, and the callback handed to
 * the station leads to finish. Closing the cap then leads to the departure, and that to the end of
 * the game. The order of the nozzles is kept in the world's state and not in this object, so it
 * outlasts the room.
 */
#include "games/fuelling/town/controller.hpp"

#include <map>

#include "core/helpers/log.hpp"
#include "games/fuelling/town/tanks.hpp"
#include "interface/bar/bar_state.hpp"

namespace wf::fuelling {
namespace {

constexpr Vec2 station_place{800, 258};
constexpr Vec2 top_nozzle_place{805, 218};
constexpr double nozzle_spacing = 102;
constexpr Vec2 pump_place{882, 560};
constexpr Vec2 vehicle_place{380, 288};

constexpr double station_depth = -5;
constexpr double pump_depth = -9;
constexpr double nozzle_depth = -10;
constexpr double shelf_depth = -15;
constexpr double vehicle_depth = -50;

constexpr int frames_until_pump = 3;

/// Run-wide: each fuel's two orders take turns, so that the child goes by the colour and not by the place.
struct NozzleTurns {
  std::map<std::string_view, bool> g3_fuel_colour_order;
};

}  // namespace

void obj_g3_control::on_create() {
  const VehicleType type = get_transport(world());
  // Must come before hang_nozzles, which chooses the order and recognises the right nozzle by this
  // colour.
  propper_colour = fuel_for(world(), type);
  help_controller = create<obj_g3_help_controller>(pos, depth, this);
  station = create<obj_g3_station>(station_place, station_depth, Callback{this, &obj_g3_control::finish});
  create<obj_g3_shelf>(station_place, shelf_depth);
  pump = create<obj_g3_pump>(pump_place, pump_depth, this);
  hang_nozzles();
  if (vehicles::known(type)) vehicle = create<obj_g3_machine>(vehicle_place, vehicle_depth, type);
}

bool& obj_g3_control::second_order() const {
  // A fuel not met before is inserted as false and so begins with its first order. The reference
  // leads into the world's state, so on_room_end can flip the value through it. The map stores
  // views, so the colour names must outlive it.
  return world().state<NozzleTurns>().g3_fuel_colour_order[anal_get_color_name(world(), propper_colour)];
}

NozzleOrder obj_g3_control::nozzle_colours() const {
  // Black means that there is no fuel to match. Three white nozzles still hang, but none equals
  // propper_colour, so right_nozzle stays empty.
  if (propper_colour == colours::black) {
    dlog(world(), "obj_g3_control: no nozzles to hang for the fuel colour 0");
    return {colours::white, colours::white, colours::white};
  }
  const auto [first, second] = get_fuel_color_comb(world(), propper_colour);
  return second_order() ? second : first;
}

void obj_g3_control::hang_nozzles() {
  Vec2 place = top_nozzle_place;
  for (const Colour colour : nozzle_colours()) {
    const auto nozzle = create<obj_g3_gun>(place, nozzle_depth, this, colour);
    if (colour == propper_colour) right_nozzle = nozzle;
    // The three nozzles hang at heights 218, 320 and 422.
    place.y += nozzle_spacing;
  }
}

void obj_g3_control::choose_nozzle() {
  for (obj_g3_gun& nozzle : world().all<obj_g3_gun>()) nozzle.busy = true;
  vehicle->pointer->show = false;
  help_controller->nozzle_chosen();
}

void obj_g3_control::nozzle_docked() { until_pump.start(frames_until_pump); }

void obj_g3_control::start_pump() {
  pump->rise();
  help_controller->offer_pump();
}

void obj_g3_control::finish() {
  pump->fade();
  right_nozzle->hang_up();
  close_and_block_bar(world());
  vehicle->cap->close({this, [this] { until_departure.start(1); }});
}

void obj_g3_control::send_off() {
  vehicle->drive_off({this, [this] { finish_town_game(world()); }});
}

void obj_g3_control::on_room_end() {
  reset_bar_state(world(), &BarStates::fuel_bar_state);
  // A pause or a restart of the same room keeps the order, so the child finds the nozzles where
  // they were. Any other exit flips it: false becomes true, and this fuel's next visit uses the
  // second order.
  if (!leaving_for_pause() && room_flow().room_next_ != rm_g3_fueling) second_order() = !second_order();
}

}  // namespace wf::fuelling
