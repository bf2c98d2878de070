#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string_view>

#include "campaigns/railway/neighbours.hpp"
#include "campaigns/railway/router.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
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

/// The answers that the warehouse, fuelling and welding will give the router: the warehouse's from its own table.
/// Fuelling's colours are its own already.
inline void connect_neighbour_tables(World& world) {
  static const std::set<std::string_view> tanks{"g1_grader",
                                                "g2_tipper",
                                                "g3_digger",
                                                "g4_rail_stacker",
                                                "g6_rail_excavator",
                                                "g7_rail_concrete_mixer",
                                                "g9_truck_mounted_crane",
                                                "g12_rail_crane_without_body",
                                                "g14_rail_aerial_platform",
                                                "g20_logger",
                                                "g26_old_truck",
                                                "g27_rail_pile_driver",
                                                "g34_mini_bulldozer",
                                                "g36_children_locomotive",
                                                "g40_roadheader",
                                                "g41_assembly_railcar",
                                                "g42_crushing_roller",
                                                "g43_motor_car",
                                                "g48_rail_grinding_train",
                                                "g49_excavator_destroyer",
                                                "g50_traction_locomotive",
                                                "g51_grab_excavator",
                                                "g52_shunting_locomotive",
                                                "g53_truck_crane",
                                                "g54_bridge_layer",
                                                "g55_rail_welding_train"};
  auto& tables = world.state<RailwayNeighbours>();
  tables.has_stock_config = [](World& asking, int building, int stage) {
    return asking.state<stock::StockTables>().has_stage(building, stage);
  };
  tables.has_tank = [](World&, std::string_view vehicle) { return tanks.contains(vehicle); };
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
  tables.has_fuel_colour = nullptr;
  game.go_to(rm_game_fueling, building, stage);
  tables = kept;
}

/// What the station's clip does once it has played: the last stage's ends the chain, any other asks the router.
inline void finish_station_clip(World& world) {
  world.state<TrainsData>().set_json();
  at_last_stage(world) ? end_railway_chain(world) : next_game_trains(world);
}

}  // namespace wf
