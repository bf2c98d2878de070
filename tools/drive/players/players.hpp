#pragma once

#include <string_view>

#include "drive/driver.hpp"

/// Players win the games as a child would. They may read the game's state, and change it only through touches.
///
/// A player is called in its settled room, and returns once it has done all that the child must do, or has seen the
/// room end. The driver then lifts its fingers and waits for the next playable room; it also ends a player that takes
/// too long. To add one, declare it here, write it in a file of this folder, and name its rooms in table.cpp.
namespace wf::players {

using Player = void (*)(Driver& game);

/// Null for a room that holds no game.
Player player_of(std::string_view room);

/// From the hub, does what leads to that room.
void visit(Driver& game, RoomId room);
/// In the hub, earns and pays until that many of its areas are bought.
void buy_areas(Driver& game, int count);
/// From any room, and whatever is open in it, does what leads back to the hub.
void go_home(Driver& game);

// Puzzles
void town_puzzle(Driver& game);

// Fuelling
void town_fuel(Driver& game);

// Washing
void town_wash(Driver& game);

// The workshop
void town_repair(Driver& game);

// Street events
void play_lever_event(Driver& game);
void play_pit(Driver& game);
void play_boxes(Driver& game);
void play_delivery(Driver& game);
void play_statue(Driver& game);

// The green house
/// Swipes along the yard until the house is in view.
void scroll_to_house(Driver& game);
/// Sees one stage built, pulling the lever unless a vehicle was brought, and goes back to town.
void build_house(Driver& game);

// The police race
void play_race(Driver& game);

// The railway and the island
/// Taps the station's clip on whenever it rests, and works the lever or the pieces of its episodes.
void build_station(Driver& game);
/// Puts the railway's vehicle together, or its station's final train.
void play_railway_puzzle(Driver& game);
/// Washes a railway vehicle with the gun, the brush and the sprayer.
void railway_wash(Driver& game);
/// Fuels a railway vehicle at the plain station, or by its colour.
void railway_fuel(Driver& game);
void railway_colour_fuel(Driver& game);
/// Welds, grinds and paints the crack, and waits for the vehicle to leave.
void railway_welding(Driver& game);
void warehouse(Driver& game);
void play_train_driver(Driver& game);
void play_water_station(Driver& game);
/// Puts the boat, or both boats, together in the dock and waits for them to swim out.
void play_island_puzzle(Driver& game);
/// Carries the nozzle of the boat's colour to its tank and pushes the pump's handle until the boat swims off.
void island_fuel(Driver& game);
/// Foams, brushes and rinses the boat with the wash's arms, and waits for it to swim out.
void island_wash(Driver& game);

}  // namespace wf::players
