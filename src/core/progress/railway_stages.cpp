/*
 * Reads the railway's buildings and their stages from JSON, and finds a stage by its building's
 * number and its place in that building's list. A stage has one vehicle, which single rooms may
 * replace with another. The free functions pass on to the table in the world's state, and those
 * without a building and stage take the current ones from `TrainsData`. Whatever is not in the
 * table gives null, 0, false or an empty name, not an exception.
 */
#include "core/progress/railway_stages.hpp"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/helpers/tables.hpp"
#include "core/helpers/values.hpp"
#include "core/progress/trains_data.hpp"
#include "core/rooms/room_ids.hpp"
#include "engine/world/world.hpp"
#include "platform/files/parse_json.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;

RailwayStage read_stage(const Json& row) {
  RailwayStage stage{.vehicle = row.at("vehicle").get<std::string>(),
                     .driver = row.value("driver", false),
                     .water_station = row.value("water_station", false),
                     .final_train = row.value("final_train", false)};
  // An empty name is how `vehicle` answers for an unknown stage, so a real stage may not have one
  // as its own.
  if (stage.vehicle.empty()) throw std::runtime_error("a stage plays no vehicle");
  if (const auto rooms = row.find("vehicle_in"); rooms != row.end()) {
    for (const auto& [room, vehicle] : rooms->items()) stage.vehicle_in.emplace(room, vehicle.get<std::string>());
  }
  return stage;
}

std::vector<RailwayBuilding> read_buildings(std::string_view json_text) {
  try {
    std::vector<RailwayBuilding> buildings;
    for (const Json& row : parse_json(json_text)) {
      // The reference holds only until the next `emplace_back`, which may move the buildings; it
      // is used up within this round of the loop.
      RailwayBuilding& building = buildings.emplace_back(RailwayBuilding{.number = row.at("building").get<int>()});
      for (const Json& stage : row.at("stages")) building.stages.push_back(read_stage(stage));
    }
    return buildings;
  } catch (const Json::exception& fault) {
    // The JSON library's exceptions are not runtime errors. Turned into one, a badly shaped table
    // fails with the same type as a stage without a vehicle.
    throw std::runtime_error(fault.what());
  }
}

std::vector<RailwayBuilding> read_buildings(World& world) {
  return read_table<std::vector<RailwayBuilding>>(world, railway_stages_file,
                                                  [](std::string_view text) { return read_buildings(text); });
}

}  // namespace

RailwayStages::RailwayStages(World& world) : buildings_(read_buildings(world)) {}

RailwayStages::RailwayStages(std::string_view json_text) : buildings_(read_buildings(json_text)) {}

// Searches by the number in the file, not by position, so numbers may have gaps and any order. If
// one came twice, the first would be found.
const RailwayBuilding* RailwayStages::building(int number) const {
  const auto found = std::ranges::find(buildings_, number, &RailwayBuilding::number);
  return found == buildings_.end() ? nullptr : &*found;
}

const RailwayStage* RailwayStages::stage(int building_number, int stage) const {
  const RailwayBuilding* found = building(building_number);
  if (!found || stage < 0 || stage >= std::ssize(found->stages)) return nullptr;
  return &found->stages[static_cast<std::size_t>(stage)];
}

int RailwayStages::stage_count(int number) const {
  const RailwayBuilding* found = building(number);
  return found ? static_cast<int>(found->stages.size()) : 0;
}

std::string_view RailwayStages::vehicle(int building, int number, RoomId room) const {
  const RailwayStage* found = stage(building, number);
  if (!found) return {};
  // The keys are room names; a room without an entry of its own gets the stage's usual vehicle.
  const auto in_room = found->vehicle_in.find(room.name);
  return in_room == found->vehicle_in.end() ? found->vehicle : in_room->second;
}

int get_cnt_stages(World& world, int building) { return world.state<RailwayStages>().stage_count(building); }

std::string_view get_lvl_transp(World& world, int building, int stage) {
  return get_lvl_transp(world, building, stage, world.room().id);
}

std::string_view get_lvl_transp(World& world, int building, int stage, RoomId room) {
  return world.state<RailwayStages>().vehicle(building, stage, room);
}

std::string_view get_lvl_transp(World& world) {
  const auto& record = world.state<TrainsData>();
  return get_lvl_transp(world, record.curr_building, record.curr_stage);
}

std::optional<int> get_transp_id(std::string_view vehicle) {
  // Needed before the cut below, as `substr(1, 2)` throws on an empty string. A name of one letter
  // passes, leaves no digits and gives no number.
  if (vehicle.empty()) return std::nullopt;
  // Skips the first character and reads at most two digits: "a07" gives 7, "a5" gives 5 and "a123"
  // gives 12.
  const std::string_view digits = vehicle.substr(1, 2);
  int number = 0;
  const bool read = std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
  return read ? std::optional(number) : std::nullopt;
}

bool ckstage(World& world, int building, int stage) {
  const auto& record = world.state<TrainsData>();
  return record.curr_building == building && record.curr_stage == stage;
}

bool is_driver_stage(World& world) {
  const auto& record = world.state<TrainsData>();
  return is_driver_stage(world, record.curr_building, record.curr_stage);
}

bool is_driver_stage(World& world, int building, int stage) {
  const RailwayStage* found = world.state<RailwayStages>().stage(building, stage);
  return found && found->driver;
}

// Outside the fuelling room the room alone decides. In it, only a building's first stage counts,
// and only if the table has that building, with stage 1 of building 5 as the one addition.
bool lt_access(World& world) {
  if (!world.in_room(rm_game_fueling)) {
    return equals_to_oneof(world.room().id, rm_game_puzzle, rm_gm_building, rm_game_stock);
  }
  const auto& record = world.state<TrainsData>();
  return (record.curr_stage == 0 && get_cnt_stages(world, record.curr_building) > 0) || ckstage(world, 5, 1);
}

}  // namespace wf
