/*
 * Pins the lookup tables behind island fuelling: which of two colour sets a stage uses, where a
 * boat's tank is, and which three nozzle colours go with a fuel and a set. No room is entered; the
 * Driver is there for the World that the lookups take.
 */
#include "games/fuelling/island_fuel_sets.hpp"
#include "core/vehicles/boats.hpp"
#include "drive/driver.hpp"
#include "games/fuelling/island/tanks.hpp"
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
  // Island 6 is one past the last and -1 one before the first, and both answer 0 instead of
  // failing.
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
  // One term for each island in order, 18 stages in all, so a digit changed in any row shows up
  // even where no sample looks.
  EXPECT_EQ(ones, 1 + 2 + 4 + 4 + 4 + 3);
  // Without an island and a stage the lookup takes both from IslandPosition; stage 3 of island 2
  // has a 1.
  world.state<IslandPosition>() = {.island_cur_island = 2, .island_cur_stage = 3};
  EXPECT_EQ(island_get_fuel_color_num(world), 1);
}

TEST(IslandFuelSets, GiveEachBoatItsTankAndEachFuelItsTwoSets) {
  Driver game;
  World& world = game.world();
  const BoatTank g31 = island_get_bak_position(world, "g31");
  EXPECT_EQ(g31.tank, (Vec2{414, 540}));
  EXPECT_EQ(g31.colour, color_darkblue);
  EXPECT_EQ(g31.presses, 2);
  EXPECT_EQ(island_get_bak_position(world, "g98").colour, color_yellow);
  // A boat with no row gets a stand-by answer: this tank point, dark blue and three presses.
  const BoatTank stranger = island_get_bak_position(world, "g14");
  EXPECT_EQ(stranger.tank, (Vec2{512, 288}));
  EXPECT_EQ(stranger.colour, color_darkblue);
  EXPECT_EQ(stranger.presses, 3);
  for (int island = 0; island < island_cnt; ++island) {
    for (int stage = 0; stage < island_size[static_cast<std::size_t>(island)]; ++stage) {
      const std::string boat = boat_key(island_get_trans_name(world, island, stage));
      // The stand-by point is the sign of a missing row, so no real boat may have its tank exactly
      // there.
      EXPECT_NE(island_get_bak_position(world, boat).tank, (Vec2{512, 288})) << boat << " has a row";
    }
  }

  struct Case {
    Colour fuel;
    int variant;
    std::optional<NozzleOrder> nozzles;
  };
  // A colour that is no fuel still gets three nozzles, while a variant other than 0 or 1 gets
  // none.
  const Case cases[] = {
      {color_darkblue, 0, NozzleOrder{color_darkblue, color_pink, color_green}},
      {color_darkblue, 1, NozzleOrder{color_pink, color_green, color_darkblue}},
      {color_green, 1, NozzleOrder{color_darkblue, color_green, color_yellow}},
      {color_pink, 0, NozzleOrder{color_pink, color_yellow, color_green}},
      {Colour::hex(0x123456), 1, NozzleOrder{color_red, Colour::hex(0x008000), color_red}},
      {color_red, 2, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(island_get_fuel_color_nabor(c.fuel, c.variant), c.nozzles) << c.variant;
  }
  // The right colour must be on exactly one nozzle, or the game would have no answer or two.
  for (const Colour fuel : fuel_colors) {
    for (const int variant : {0, 1})
      EXPECT_EQ(std::ranges::count(*island_get_fuel_color_nabor(fuel, variant), fuel), 1);
  }
}

}  // namespace
}  // namespace wf::fuelling
