#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "campaigns/railway/neighbours.hpp"
#include "campaigns/railway/router.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "core/vehicles/catalogue.hpp"
#include "games/stock/tables.hpp"
#include "support/bare_rooms.hpp"

namespace wf {

inline constexpr std::array railway_rooms{rm_game_puzzle,  rm_gm_waterstation, rm_game_stock,
                                          rm_game_fueling, rm_game_color_fuel, rm_gm_building,
                                          rm_game_driver,  rm_game_welding,    rm_game_wash};

/// The town's start-up, with every room of the railway's chain standing empty but for its pause button.
inline void start_with_bare_railway(World& world) {
  start_with_bare_rooms(world);
  for (const RoomId room : railway_rooms) world.add_room({.id = room, .enter = add_pause_button});
}

/// The answer that the warehouse will give the router, from its own table. Fuelling's tanks and colours, and welding's
/// paint, are the vehicles' own already.
inline void connect_neighbour_tables(World& world) {
  auto& tables = world.state<RailwayNeighbours>();
  tables.has_stock_config = [](World& asking, int building, int stage) {
    return asking.state<stock::StockTables>().has_stage(building, stage);
  };
}

/// Takes a fact out of the vehicle's entry, as if its rig did not name it.
inline std::optional<VehicleFact> take_fact(VehicleEntry& vehicle, std::string_view name) {
  const auto found = vehicle.facts.find(name);
  if (found == vehicle.facts.end()) return std::nullopt;
  VehicleFact taken = found->second;
  vehicle.facts.erase(found);
  return taken;
}

/// Enters a game of the railway's chain that comes after the puzzle at the first stage whose chain plays it; the
/// puzzle, and any other room, as the town would.
inline void enter_where_played(Driver& game, RoomId room) {
  const bool chained = is_railway_room(room) && room != rm_game_puzzle;
  const auto stage = chained ? find_railway_stage(game.world(), room) : std::nullopt;
  if (!stage) return game.go_to(room);
  game.go_to(room, stage->first, stage->second);
}

/// The chain fuels a vehicle plainly only at a stage where the warehouse loads nothing and the vehicle has no colour of
/// fuel, and no stage of the tables as they stand is such. This enters plain fuelling as the chain would if they said
/// so for that stage.
inline void go_to_plain_fuelling(Driver& game, int building, int stage) {
  RailwayNeighbours& tables = game.world().state<RailwayNeighbours>();
  const RailwayNeighbours kept = tables;
  tables.has_stock_config = nullptr;
  VehicleEntry* vehicle =
      game.world().state<RailwayVehicles>().find(get_lvl_transp(game.world(), building, stage, rm_game_fueling));
  std::optional<VehicleFact> colour;
  if (vehicle) colour = take_fact(*vehicle, "fuel.colour");
  game.go_to(rm_game_fueling, building, stage);
  tables = kept;
  if (colour) vehicle->facts.emplace("fuel.colour", *colour);
}

/// What the station's clip does once it has played: the last stage's ends the chain, any other asks the router.
inline void finish_station_clip(World& world) {
  world.state<TrainsData>().set_json();
  at_last_stage(world) ? end_railway_chain(world) : next_game_trains(world);
}

}  // namespace wf
