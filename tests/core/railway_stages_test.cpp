/*
 * Holds the table of railway stages to its rules, first on a small table written here, then on
 * broken and lost ones, and last on the one that ships. A stage is found by building number, stage
 * number counted from 0, and the room that asks, since a room may be given a vehicle of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/progress/railway_stages.hpp"
#include "core/rooms/room_ids.hpp"
#include "core/vehicles/catalogue.hpp"
#include "engine/world/world.hpp"
#include "platform/headless/headless_platform.hpp"
#include "support/lost_assets.hpp"

namespace wf {
namespace {

using testing::Contains;

/// Two small buildings: the first's middle stage plays another vehicle in two rooms, and its last a final train.
constexpr std::string_view two_buildings = R"([
  {"building": 3, "stages": [
    {"vehicle": "g1_first"},
    {"vehicle": "g2_big", "vehicle_in": {"rm_game_puzzle": "g3_small", "rm_game_wash": "g3_small"}, "driver": true},
    {"vehicle": "all_locomotive_test", "water_station": true, "final_train": true}
  ]},
  {"building": 16, "stages": [{"vehicle": "g4_only", "driver": true}]}
])";

TEST(RailwayStages, GiveEachStageItsVehicleAsTheRoomThatAsksSeesIt) {
  const RailwayStages stages(two_buildings);
  struct Case {
    int building, stage;
    RoomId room;
    std::string_view vehicle;
  };
  // Stage 1 of building 3 gives g3_small to the two rooms named in its vehicle_in and g2_big to
  // any other. A stage past the end, a negative one and an unknown building all give an empty
  // name.
  const Case cases[] = {
      {3, 0, rm_game_puzzle, "g1_first"}, {3, 1, rm_game_puzzle, "g3_small"},
      {3, 1, rm_game_wash, "g3_small"},   {3, 1, rm_game_stock, "g2_big"},
      {3, 1, rm_gm_building, "g2_big"},   {3, 2, rm_game_puzzle, "all_locomotive_test"},
      {16, 0, rm_game_stock, "g4_only"},  {3, 3, rm_game_puzzle, ""},
      {3, -1, rm_game_puzzle, ""},        {0, 0, rm_game_puzzle, ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.building << "/" << row.stage << " in " << row.room.name);
    EXPECT_EQ(stages.vehicle(row.building, row.stage, row.room), row.vehicle);
  }
  EXPECT_EQ(stages.stage_count(3), 3);
  // Building 16 is the second entry, so buildings are found by their number and not by their place
  // in the table.
  EXPECT_EQ(stages.stage_count(16), 1);
  EXPECT_EQ(stages.stage_count(7), 0);
  EXPECT_TRUE(stages.stage(3, 1)->driver);
  EXPECT_FALSE(stages.stage(3, 0)->driver);
  EXPECT_TRUE(stages.stage(3, 2)->final_train && stages.stage(3, 2)->water_station);
}

TEST(RailwayStages, RefuseATableWhoseStagesPlayNothing) {
  // In turn: no vehicle, an empty one, an object where a list belongs, and text that is not whole
  // JSON. The last must also surface as a runtime_error, whatever the parser itself throws.
  for (const std::string_view text :
       {R"([{"building": 0, "stages": [{"driver": true}]}])", R"([{"building": 0, "stages": [{"vehicle": ""}]}])",
        R"({"building": 0})", "[{"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(RailwayStages{text}, std::runtime_error);
  }
}

TEST(RailwayStages, LeaveTheRailwayWithoutBuildingsWhenTheTableIsLost) {
  // Kept in a variable so that the folder outlives the platform, which is given only its path.
  const AssetsWithout assets(railway_stages_file);
  HeadlessPlatform host({.assets = assets.path()});
  World world{host.platform(), Rendering::never};
  EXPECT_EQ(get_cnt_stages(world, 6), 0);
  EXPECT_EQ(get_lvl_transp(world, 6, 12, rm_game_puzzle), "");
  EXPECT_FALSE(is_driver_stage(world, 6, 13));
  // The game carries on without the table, but the loss must still be reported.
  EXPECT_THAT(host.names(Happening::Type::missing), Contains(std::string(railway_stages_file)));
}

TEST(RailwayStages, PlayOnlyVehiclesOfTheRailwaysStockAndAWholeTrainLastOfAll) {
  HeadlessPlatform host;
  World world{host.platform(), Rendering::never};
  const auto& stock = world.state<RailwayVehicles>();
  const auto& buildings = world.state<RailwayStages>().buildings();
  // With no buildings the loops below would check nothing and the test would pass.
  ASSERT_FALSE(buildings.empty());
  for (const RailwayBuilding& building : buildings) {
    for (std::size_t number = 0; number < building.stages.size(); ++number) {
      const RailwayStage& stage = building.stages[number];
      SCOPED_TRACE(testing::Message() << "building " << building.number << " stage " << number << ": "
                                      << stage.vehicle);
      if (stage.final_train) {
        EXPECT_TRUE(stage.vehicle.starts_with("all_locomotive"));
        // Stages count from 0, so in a building of three only number 2 may be the final train.
        EXPECT_EQ(number + 1, building.stages.size()) << "only a building's last stage assembles its whole train";
      } else {
        EXPECT_TRUE(stock.find(stage.vehicle));
      }
      // Vehicles given to single rooms must be in the stock even when the stage itself is a final
      // train.
      for (const auto& [room, vehicle] : stage.vehicle_in) EXPECT_TRUE(stock.find(vehicle)) << room;
    }
  }
}

}  // namespace
}  // namespace wf
