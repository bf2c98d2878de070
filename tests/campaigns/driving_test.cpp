#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "campaigns/bare_railway.hpp"
#include "core/progress/town.hpp"
#include "drive/script.hpp"
#include "platform/headless/headless_platform.hpp"
#include "support/stage_table.hpp"
#include "support/vehicle_kinds.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

/// A railway game that is won by a tap anywhere, and then goes where its room's game goes: on by the router, or
/// somewhere else when it has lost its way.
class obj_won_by_a_tap final : public mtObj {
 public:
  explicit obj_won_by_a_tap(std::optional<RoomId> astray = {}) : astray(astray) {}

 private:
  void on_create() override { mask = Mask::box(Rect::at({0, 0}, {1024, 575})); }
  void on_click() override {
    mt_enable = false;
    if (astray) return wf::room_goto_ext_i(world(), *astray);
    world().in_room(rm_gm_building) ? finish_station_clip(world()) : next_game_trains(world());
  }

  std::optional<RoomId> astray;
};

void start_with_tapped_railway(World& world, std::optional<RoomId> stock_goes_to = {}) {
  start_with_bare_railway(world);
  for (const RoomId room : railway_rooms) {
    const std::optional<RoomId> astray = room == rm_game_stock ? stock_goes_to : std::nullopt;
    world.add_room({.id = room, .enter = [astray](World& entered) {
                      entered.create<obj_won_by_a_tap>({}, 0, astray);
                      add_pause_button(entered);
                    }});
  }
  connect_neighbour_tables(world);
}

void teach_the_railway(Driver& game) {
  for (const RoomId room : railway_rooms) game.teach(room, [](Driver& played) { played.tap({600, 300}); });
}

std::vector<Json> run(const std::string& script, const Driver::Start& start) {
  Driver game({}, Rendering::never, start);
  std::istringstream commands(script);
  std::stringstream lines;
  run_script(game, commands, lines);
  std::vector<Json> answers;
  for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
  return answers;
}

TEST(DrivingTheRailway, EntersAStageOrAVehicleAndSaysWhyItCannot) {
  struct Case {
    std::string command;
    std::string error;            ///< when it fails
    std::string vehicle;          ///< when it enters
    std::pair<int, int> stage{};  ///< in the record, then
  };
  const auto in = [](RoomId room, int building, int stage) {
    return std::string(stage_vehicle(building, stage, room));
  };
  const auto by_name = [](RoomId room, std::string_view vehicle) {
    return fmt::format("goto {} {}", room.name, vehicle);
  };
  HeadlessPlatform host;
  World world{host.platform(), Rendering::never};
  const std::string tankless =
      first_railway_vehicle(world, [](const VehicleEntry& vehicle) { return !vehicle.markers.contains("tank_cap"); });
  ASSERT_FALSE(tankless.empty());
  const std::string final_train = in(rm_game_puzzle, 6, 14);
  const Case cases[] = {
      // Building 2's third stage plays one vehicle in the puzzle and another in the warehouse.
      {"goto rm_game_puzzle 2 2", "", in(rm_game_puzzle, 2, 2), {2, 2}},
      {"goto rm_game_stock 2 2", "", in(rm_game_stock, 2, 2), {2, 2}},
      // After the clip the record has moved on to the next stage, and the game plays with the one before.
      {by_name(rm_game_wash, in(rm_game_wash, 0, 12)), "", in(rm_game_wash, 0, 12), {0, 13}},
      {"goto rm_game_welding 0 1", "", in(rm_game_welding, 0, 1), {0, 2}},  // on a replay
      // By name, at the first stage that plays that room with it: not building 2's, whose warehouse has another.
      {by_name(rm_game_stock, in(rm_game_puzzle, 2, 2)), "", in(rm_game_puzzle, 2, 2), {0, 3}},
      {by_name(rm_game_puzzle, final_train), "", final_train, {6, 14}},
      {"goto rm_wash 6 12", "rm_wash is no room of the railway"},
      {"goto rm_game_stock 9 0", "the railway has no building 9"},
      {"goto rm_game_stock 6 15", "building 6 of the railway has no stage 15"},
      // A building's last clip ends the chain, with a final train as well as without one.
      {"goto rm_game_wash 0 14", "stage 14 is the last of building 0: its station clip ends the chain"},
      {"goto rm_game_welding 3 8", "no rm_game_welding follows it"},
      {"goto rm_game_driver 16 4", "stage 4 is the last of building 16"},
      {by_name(rm_game_wash, final_train), "no stage of the railway plays rm_game_wash with all_locomotive"},
      // A game that the stage's chain never plays: the answer names those that it does.
      {"goto rm_game_color_fuel 1 5",
       "building 1 stage 5 of the railway plays rm_game_puzzle, rm_game_stock, rm_gm_building, rm_game_driver, not "
       "rm_game_color_fuel"},
      {"goto rm_game_welding 1 5", "not rm_game_welding"},
      {"goto rm_game_stock 7 3",
       "building 7 stage 3 of the railway plays rm_game_puzzle, rm_game_color_fuel, rm_gm_building, rm_game_welding, "
       "rm_game_wash, not rm_game_stock"},
      {by_name(rm_game_fueling, tankless), "no stage of the railway plays rm_game_fueling with " + tankless},
      {"goto rm_gm_building 6 14", "", final_train, {6, 14}},
      {"goto rm_game_stock g99_nothing", "no stage of the railway plays rm_game_stock with g99_nothing"},
      {by_name(rm_wash, tankless), "rm_wash takes no railway vehicle"},
      {"goto rm_wash 6", "there is no vehicle 6"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.command);
    Driver game({}, Rendering::never, start_with_bare_railway);
    std::istringstream commands(entry.command);
    std::stringstream lines;
    EXPECT_EQ(run_script(game, commands, lines), entry.error.empty());
    const Json answer = Json::parse(lines.str());
    if (!entry.error.empty()) {
      EXPECT_THAT(answer.value("error", ""), HasSubstr(entry.error));
      continue;
    }
    const auto& record = game.world().state<TrainsData>();
    EXPECT_EQ(std::pair(record.curr_building, record.curr_stage), entry.stage);
    EXPECT_EQ(railway_vehicle(game.world()), entry.vehicle);
    EXPECT_TRUE(game.world().state<TownVisit>().cur_menu_event);
  }
}

TEST(DrivingTheRailway, CannotEnterARailwayRoomThatTheGameHasNotGot) {
  Driver game;
  for (const RoomId room : railway_rooms) {
    if (game.world().room_named(room.name)) continue;
    const std::string script =
        fmt::format("goto {} 6 12\ngoto {} {}\n", room.name, room.name, stage_vehicle(6, 12, rm_game_puzzle));
    for (const Json& answer : run(script, start_game)) {
      EXPECT_THAT(answer.value("error", ""), HasSubstr(fmt::format("there is no room {} ", room.name)));
    }
  }
}

TEST(DrivingTheRailway, PlaysAnEventToTheEndAsTheRouterLeads) {
  struct Case {
    int stage;
    std::vector<std::string_view> rooms;
    int progress;  ///< of the building, once in town again
  };
  // The town's own three turns: the last stage's clip ends the chain and never counts as played.
  const Case cases[] = {
      {12, {"rm_game_stock", "rm_gm_building", "rm_game_driver", "rm_main_menu"}, 13},
      {13, {"rm_game_stock", "rm_gm_building", "rm_game_wash", "rm_main_menu"}, 14},
      {14, {"rm_gm_building", "rm_main_menu"}, 14},
  };
  Driver game({}, Rendering::never, [](World& world) { start_with_tapped_railway(world); });
  teach_the_railway(game);
  for (const Case& event : cases) {
    game.go_to(rm_game_puzzle, 6, event.stage);
    std::vector<std::string_view> rooms;
    while (!game.in_room(rm_main_menu)) {
      game.play();
      rooms.emplace_back(game.room());
    }
    EXPECT_THAT(rooms, testing::ElementsAreArray(event.rooms));
    EXPECT_EQ(game.get("trains_data.json").at("progress").at(6), event.progress);
  }
  expect_clean(game);
}

TEST(DrivingTheRailway, FailsAGameThatGoesAnotherWayThanTheRouter) {
  Driver game({}, Rendering::never, [](World& world) { start_with_tapped_railway(world, rm_game_wash); });
  teach_the_railway(game);
  game.go_to(rm_game_stock, 6, 12);
  EXPECT_THAT([&] { game.play(); }, testing::ThrowsMessage<DriveError>(HasSubstr(
                                        "went on to rm_game_wash, but the railway's router chose rm_gm_building")));
}

}  // namespace
}  // namespace wf
