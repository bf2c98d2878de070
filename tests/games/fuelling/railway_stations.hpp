#pragma once

#include <set>
#include <vector>

#include "app/game.hpp"
#include "campaigns/railway/neighbours.hpp"
#include "campaigns/railway/router.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/vehicles/catalogue.hpp"
#include "games/fuelling/fuel_colours.hpp"
#include "games/town_games.hpp"
#include "support/gameplay.hpp"
#include "support/stage_table.hpp"

namespace wf::fuelling {

struct Stage {
  int building;
  int stage;
};

/// The game as it ships, with a bare station building for the railway's fuelling to go on to.
inline void start_with_station(World& world) {
  start_game(world);
  world.add_room({.id = rm_gm_building, .enter = add_pause_button});
}

/// The railway as the router would run it if the warehouse loaded nothing: each vehicle with a colour of fuel is
/// fuelled by its colour.
inline void start_with_colour_fuelling(World& world) {
  start_with_station(world);
  world.state<RailwayNeighbours>().has_stock_config = nullptr;
}

/// And if the vehicles' rigs named no colours either: every stage but those of the water station and of a final train
/// is fuelled at the plain station.
inline void start_with_plain_fuelling(World& world) {
  start_with_colour_fuelling(world);
  for (const VehicleEntry& listed : world.state<RailwayVehicles>().entries()) {
    world.state<RailwayVehicles>().find(listed.name)->facts.erase("fuel.colour");
  }
}

/// One stage for each vehicle that this room fuels, with or without a colour, and whose drawing is in.
inline std::vector<Stage> stages_of(Driver& game, RoomId room, bool coloured) {
  std::vector<Stage> found;
  std::set<std::string_view> seen;
  for (const int building : railway_buildings()) {
    for (int stage = 0; stage < stage_count(building) - 1; ++stage) {
      const std::string_view vehicle = stage_vehicle(building, stage, room);
      const auto number = get_transp_id(vehicle);
      const VehicleEntry* entry = game.world().state<RailwayVehicles>().find(vehicle);
      if (!railway_stage_plays(game.world(), room, building, stage)) continue;
      if (!number || get_fuel_trans_color(game.world(), *number).has_value() != coloured) continue;
      if (!entry || entry->skeleton.empty()) continue;
      if (seen.insert(vehicle).second) found.push_back({building, stage});
    }
  }
  return found;
}

/// Random touches in short bursts, out of the pause room again whenever the monkey gets there; then the game is won.
inline void expect_won_after_a_monkey(RoomId room, Stage at, const Driver::Start& start) {
  Driver game({}, Rendering::never, start);
  game.go_to(room, at.building, at.stage);
  for (int frames = 0; frames < 1500 && game.in_room(room); frames += 50) {
    game.monkey(50);
    game.wait_until([&] { return game.settled(); });
    if (game.in_room(rm_pause)) game.key(Key::back);
    game.wait_until([&] { return game.settled(); });
  }
  if (game.in_room(room)) game.play();
  EXPECT_THAT(game.room(), testing::AnyOf("rm_gm_building", "rm_main_menu"));
  EXPECT_THAT(game.faults(), testing::IsEmpty());
  EXPECT_THAT(game.missing(), testing::IsEmpty());
}

}  // namespace wf::fuelling
