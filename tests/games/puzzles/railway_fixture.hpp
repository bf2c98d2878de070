#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "campaigns/railway/router.hpp"
#include "campaigns/railway/scenery.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/hints/scripted_hand.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/town.hpp"
#include "core/progress/trains_data.hpp"
#include "games/puzzles/final_train/controller.hpp"
#include "games/puzzles/final_train/sets.hpp"
#include "games/puzzles/railway/controller.hpp"
#include "games/puzzles/railway/driver.hpp"
#include "interface/pause/pause_button.hpp"
#include "platform/files/places.hpp"
#include "support/gameplay.hpp"
#include "support/stage_table.hpp"

namespace wf::railway_puzzle {

/// The railway rooms of the chain, which are built one after another.
inline constexpr std::array chain_rooms{rm_game_puzzle,  rm_gm_waterstation, rm_game_stock,
                                        rm_game_fueling, rm_game_color_fuel, rm_gm_building,
                                        rm_game_driver,  rm_game_welding,    rm_game_wash};

/// The whole game, in which the railway's games that it has not got yet stand empty but for their pause button, so
/// that the room the router chooses after the puzzle can always be entered.
inline void start_with_railway_stand_ins(World& world) {
  start_game(world);
  for (const RoomId room : chain_rooms) {
    if (!world.room_named(room.name)) world.add_room({.id = room, .enter = add_pause_button});
  }
}

inline Driver railway_game(Launch launch = {}) {
  return Driver(std::move(launch), Rendering::never, start_with_railway_stand_ins);
}

/// Before the start: the puzzle's first run, with its tutor, is over.
inline void first_run_done(Driver& game) { game.put("trains_data.json", "first_run_tutor", "[0, 1, 1, 1, 1, 1]"); }

inline Ref<VehiclePuzzle> puzzle(Driver& game) { return game.await<VehiclePuzzle>(); }

/// Until nothing is held and nothing moves in the bar.
inline void await_rest(Driver& game) {
  game.wait_until([&] { return !any_part_held(game.world()) && !any_part_moving(game.world()); }, 300, "rest");
}

/// Drags the part at the top of the bar into its piece, and waits until it has gone in.
inline Ref<VehiclePart> place_top_part(Driver& game) {
  await_rest(game);
  const Ref<VehiclePart> part = puzzle(game)->hinted_part();
  game.drag(part->pos, puzzle(game)->target_of(*part)->pos);
  await_rest(game);
  return part;
}

inline std::string engine_of(Driver& game, std::string_view vehicle) {
  return fmt::format("trains_game/sounds/{}", get_snd_engine_car(game.world(), vehicle));
}

/// One stage of one building.
struct Stage {
  int building = 0;
  int stage = 0;
  std::string vehicle;
};

/// Every stage of every building, in order.
inline std::vector<Stage> every_stage() {
  std::vector<Stage> stages;
  for (const int building : railway_buildings()) {
    for (int stage = 0; stage < stage_count(building); ++stage) {
      stages.push_back({building, stage, std::string(stage_vehicle(building, stage, rm_game_puzzle))});
    }
  }
  return stages;
}

/// Whether that vehicle or train has been drawn, as the baked assets tell.
inline bool is_drawn(std::string_view vehicle) {
  const Folder assets(default_assets_folder());
  if (const auto train = assets.read(fmt::format("trains_game/transport/puzzle/{}/train.json", vehicle))) {
    bool drawn = assets.exists(fmt::format("trains_game/transport/animations/{}_garage.json", vehicle));
    for (const final_train::CarPlace& car : final_train::read_train_manifest(*train).cars) {
      drawn = drawn && assets.exists(fmt::format("{}.png", car.picture));
    }
    return drawn;
  }
  return assets.exists(fmt::format("trains_game/transport/puzzle/{}/vehicle.json", vehicle));
}

}  // namespace wf::railway_puzzle
