#include "games/fuelling/island_fuel_sets.hpp"
#include "drive/driver.hpp"
#include "support/gameplay.hpp"

namespace wf::fuelling {
namespace {

TEST(IslandFuelSets, HaveOneSetForEveryStageOfEveryIslandAndZeroOutsideThem) {
  Driver game;
  World& world = game.world();
  struct Case {
    int island;
    int stage;
    int set;
  };
  for (const Case c : {Case{0, 7, 1}, Case{0, 9, 0}, Case{3, 0, 1}, Case{4, 12, 1}, Case{5, 6, 1}, Case{6, 0, 0},
                       Case{-1, 0, 0}, Case{1, 7, 0}}) {
    SCOPED_TRACE(testing::Message() << c.island << "/" << c.stage);
    EXPECT_EQ(island_get_fuel_color_num(world, c.island, c.stage), c.set);
  }
  EXPECT_EQ(island_cnt, 6);
  int ones = 0;
  for (int island = 0; island < island_cnt; ++island) {
    EXPECT_FALSE(island_name[static_cast<std::size_t>(island)].empty());
    for (int stage = 0; stage < island_size[static_cast<std::size_t>(island)]; ++stage) {
      ones += island_get_fuel_color_num(world, island, stage);
    }
  }
  EXPECT_EQ(ones, 1 + 2 + 4 + 4 + 4 + 3);
  world.state<IslandPosition>() = {.island_cur_island = 2, .island_cur_stage = 3};
  EXPECT_EQ(island_get_fuel_color_num(world), 1);
}

}  // namespace
}  // namespace wf::fuelling
