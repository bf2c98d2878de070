#include <map>

#include "drive/players/players.hpp"

namespace wf::players {

Player player_of(std::string_view room) {
  // clang-format off
  static const std::map<std::string_view, Player> by_room{
      // Puzzles
      {rm_puzzle.name, town_puzzle},

      // Fuelling
      {rm_g3_fueling.name, town_fuel},

      // Washing
      {rm_wash.name, town_wash},

      // The workshop
      {rm_g5_repair.name, town_repair},
      {rm_game_welding.name, railway_welding},

      // Street events
      {rm_rescue.name, play_lever_event},
      {rm_log_clean.name, play_lever_event},
      {rm_pit_repair.name, play_pit},
      {rm_arrow_control.name, play_boxes},
      {rm_race_to_shop.name, play_delivery},
      {rm_statue_repair.name, play_statue},

      // The green house
      {rm_building.name, build_house},

      // The police race
      {rm_race.name, play_race},

      // The railway and the island
      {rm_gm_building.name, build_station},
      {rm_game_puzzle.name, play_railway_puzzle},
      {rm_game_wash.name, railway_wash},
      {rm_game_fueling.name, railway_fuel},
      {rm_game_color_fuel.name, railway_colour_fuel},
      {rm_game_stock.name, warehouse},
      {rm_game_driver.name, play_train_driver},
      {rm_gm_waterstation.name, play_water_station},
      // The double dock is played once the boats that it pairs are drawn: until then every room with a player would
      // show their placeholders.
      {island_rm_gm_puzzle.name, play_island_puzzle},
      {island_rm_gm_fuel.name, island_fuel},
      {island_rm_gm_wash.name, island_wash},
  };
  // clang-format on
  const auto found = by_room.find(room);
  return found == by_room.end() ? nullptr : found->second;
}

}  // namespace wf::players
