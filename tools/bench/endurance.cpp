/*
 * Measures how the game holds up over many frames: the speed of the town's logic with its traffic,
 * and what the program holds after at least 200 room changes. Each measure starts a game of its
 * own in the open town and prints its figures for a reader to judge.
 */
#include <fmt/core.h>

#include "bench/gauges.hpp"
#include "bench/measures.hpp"
#include "bench/scenes.hpp"
#include "hub/traffic/car.hpp"

namespace wf::bench {

void measure_traffic(const Launch& launch) {
  constexpr int frames = 3000;
  // The scripted driver records every frame in case a picture is asked for, so this does too.
  Driver game(launch, Rendering::on_demand);
  start_in_open_town(game);
  // An equal stretch goes by untimed first, so that the figures leave out the start.
  game.wait(frames);
  const int cars = game.world().count<hub::obj_main_menu_car>();
  const Cost cost = cost_of([&] { game.wait(frames); });
  fmt::print("The town's logic with {} cars: {:.0f} frames a second ({:.0f} by processor time; target 3000)\n", cars,
             1e3 * frames / cost.wall, 1e3 * frames / cost.processor);
}

void measure_changes(const Launch& launch) {
  constexpr int least_changes = 200;
  Driver game(launch, Rendering::each_frame);
  // Frames that nothing waits for would pile up in the graphics driver.
  game.frame_runner = [](World& world) { cost_of_drawing([&] { world.run_frame(); }); };
  start_in_open_town(game);
  std::vector<RoomId> lap{rm_main_menu};
  std::ranges::copy_if(game_rooms(game.world()), std::back_inserter(lap),
                       [&](RoomId room) { return can_enter(game.world(), room); });

  fmt::print("Laps of the town and every game, each ending in {}:\n", lap.back().name);
  fmt::print("changes instances sprites surfaces streams textures resident\n");
  // Only whole laps are run, so each row is taken in the same room and the rows can be compared. A
  // lap of 9 rooms would end at 207 changes, as 22 laps make only 198.
  for (std::size_t changes = 0; changes < least_changes;) {
    for (const RoomId room : lap) enter(game, room);
    changes += lap.size();
    const GameStats now = game.stats();
    fmt::print("{:7} {:9} {:7} {:8} {:7} {:8.1f} {:8.1f}\n", changes, now.instances, now.graphics.sprites,
               now.graphics.surfaces, now.streams, static_cast<double>(now.graphics.texture_bytes) / mebibyte,
               resident_memory());
  }
}

}  // namespace wf::bench
