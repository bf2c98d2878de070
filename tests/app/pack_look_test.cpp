#include <optional>
#include <string_view>

#include "campaigns/bare_railway.hpp"
#include "core/rooms/room_ids.hpp"
#include "support/gameplay.hpp"

namespace wf {
namespace {

/// A moment of play in a pack room, entered as the driver's `goto` does: at a building (or island) and stage, or,
/// without a stage, with `building` as the one number (the race's saved level).
struct Scene {
  RoomId room;
  int building = 0;
  std::optional<int> stage;
};

/// Every pack room once, and the station at buildings of different scenery. The island's rooms join by a line each.
const Scene scenes[] = {
    {.room = rm_game_puzzle, .building = 0, .stage = 0},
    {.room = rm_game_puzzle, .building = 6, .stage = 14},  // the final train
    {.room = rm_game_fueling, .building = 0, .stage = 3},
    {.room = rm_game_color_fuel, .building = 0, .stage = 0},
    {.room = rm_game_wash, .building = 0, .stage = 3},
    {.room = rm_game_welding, .building = 0, .stage = 1},  // on a replay
    {.room = rm_game_stock, .building = 6, .stage = 12},
    {.room = rm_gm_building, .building = 0, .stage = 1},
    {.room = rm_gm_building, .building = 2, .stage = 1},
    {.room = rm_gm_building, .building = 4, .stage = 1},
    {.room = rm_gm_building, .building = 6, .stage = 12},
    {.room = rm_game_driver, .building = 6, .stage = 12},
    {.room = rm_gm_waterstation, .building = 0, .stage = 12},
    {.room = rm_race, .building = 1},
    {.room = island_rm_gm_puzzle, .building = 0, .stage = 0},
    {.room = island_rm_gm_fuel, .building = 0, .stage = 0},
    {.room = island_rm_gm_wash, .building = 0, .stage = 0},
};

void enter(Driver& game, const Scene& scene) {
  if (scene.room == rm_game_fueling) return go_to_plain_fuelling(game, scene.building, *scene.stage);
  if (scene.stage) return game.go_to(scene.room, scene.building, *scene.stage);
  game.go_to(scene.room, std::optional<int>(scene.building));
}

// A scenery that stops short of the screen's edge, or leaves a seam between its layers, shows the cleared screen. The
// longest phone and the squarest tablet see the most of each room.
TEST(PackLook, EveryRoomFillsTheLongestAndTheSquarestScreen) {
  for (const PixelSize size : {PixelSize{2400, 1080}, screens::tablet}) {
    Driver game({.size = size}, Rendering::on_demand);
    for (const Scene& scene : scenes) {
      SCOPED_TRACE(testing::Message() << scene.room.name << " at " << scene.building << ", " << scene.stage.value_or(-1)
                                      << " on " << size);
      enter(game, scene);
      game.wait(60);
      EXPECT_EQ(bare_pixels(game.screen()), 0);
    }
    expect_clean(game);
  }
}

}  // namespace
}  // namespace wf
