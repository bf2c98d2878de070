#include "app/game.hpp"
#include "campaigns/railway/router.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "core/rooms/room_change.hpp"
#include "core/vehicles/catalogue.hpp"
#include "support/gameplay.hpp"
#include "support/stage_table.hpp"

namespace wf {
namespace {

/// The router never sends a vehicle to a game that it lacks something for; a damaged table could, or a script. Each
/// such game is played with what stands in for the missing part, or sends the child back to town at once.
TEST(RailwayGames, EndWithAVehicleThatLacksWhatTheyNeed) {
  struct Case {
    RoomId room;
    int building;  ///< and stage, as the record stands in that room
    int stage;
    std::string_view lacks;
    std::string_view unnamed;  ///< the fact or the marker that the vehicle's rig does not give, where one says it
    RoomId ends_in;
  };
  const Case cases[] = {
      {rm_game_color_fuel, 6, 13, "a colour, a tank, a way in and out", "fuel.colour", rm_gm_building},
      {rm_game_color_fuel, 1, 7, "the same, and a way to drive off", "tank_cap", rm_gm_building},
      {rm_game_fueling, 6, 13, "a tank", "tank_cap", rm_gm_building},
      {rm_game_fueling, 1, 7, "a tank and a way to drive off", "tank_cap", rm_gm_building},
      {rm_game_welding, 6, 14, "paint", "weld.paint", rm_main_menu},
      {rm_game_stock, 0, 0, "a load", "", rm_main_menu},
      {rm_game_wash, 1, 8, "a way through the wash", "", rm_main_menu},
  };
  for (const Case& entry : cases) {
    const int played = follows_station_clip(entry.room) ? entry.stage - 1 : entry.stage;
    const std::string_view vehicle = stage_vehicle(entry.building, played, entry.room);
    SCOPED_TRACE(testing::Message() << entry.room.name << " with " << vehicle << ", which lacks " << entry.lacks);
    Driver game;
    game.until(rm_main_menu);
    TrainsData& record = game.world().state<TrainsData>();
    record.curr_building = entry.building;
    record.curr_stage = entry.stage;
    const VehicleEntry* stock = game.world().state<RailwayVehicles>().find(vehicle);
    ASSERT_TRUE(stock);
    EXPECT_FALSE(stock->facts.contains(entry.unnamed) || stock->markers.contains(entry.unnamed));
    room_goto_ext_i(game.world(), entry.room);
    game.wait_until([&] { return game.settled(); });
    if (game.in_room(entry.room)) {
      EXPECT_NO_THROW(game.play());
    }
    EXPECT_EQ(game.room(), entry.ends_in.name);
    EXPECT_EQ(game.count(Happening::Type::room, entry.room.name), 1);
    expect_clean(game);
  }
}

}  // namespace
}  // namespace wf
