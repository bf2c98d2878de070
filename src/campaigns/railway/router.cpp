#include "campaigns/railway/router.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "campaigns/railway/neighbours.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/helpers/log.hpp"
#include "core/helpers/values.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/switches.hpp"
#include "core/progress/town.hpp"
#include "core/progress/trains_data.hpp"
#include "core/rooms/room_change.hpp"
#include "core/vehicles/catalogue.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

struct Stage {
  int building;
  int stage;
  bool operator==(const Stage&) const = default;
};

constexpr std::array chain_rooms{rm_game_puzzle,  rm_gm_waterstation, rm_game_stock,
                                 rm_game_fueling, rm_game_color_fuel, rm_gm_building,
                                 rm_game_driver,  rm_game_welding,    rm_game_wash};

constexpr std::string_view tank_marker = "tank_cap";
constexpr std::string_view fuel_colour_fact = "fuel.colour";

/// The station's idle, for a clip that has no sound of its own.
constexpr std::string_view first_station_idle = "h0/snd_building/h1_action_idle";

Stage record_stage(World& world) {
  const auto& record = world.state<TrainsData>();
  return {record.curr_building, record.curr_stage};
}

/// Each answer of the neighbours, with "no row" for a question that nobody answers.
struct NeighbourRows {
  World& world;
  const RailwayNeighbours& tables = world.state<RailwayNeighbours>();

  bool stock_config(Stage at) const {
    return tables.has_stock_config && tables.has_stock_config(world, at.building, at.stage);
  }
  /// Fuelling asks the vehicle itself: its drawing marks the filler cap, and its rig names the fuel's colour.
  bool tank(std::string_view vehicle) const {
    const VehicleEntry* entry = world.state<RailwayVehicles>().find(vehicle);
    return entry && entry->markers.contains(tank_marker);
  }
  bool fuel_colour(std::string_view vehicle) const {
    const VehicleEntry* entry = world.state<RailwayVehicles>().find(vehicle);
    return entry && entry->text(fuel_colour_fact);
  }
  /// A vehicle whose rig gives the paint of its cracks can be welded.
  bool weld(std::string_view vehicle) const {
    const VehicleEntry* entry = world.state<RailwayVehicles>().find(vehicle);
    return entry && entry->text("weld.paint");
  }
};

/// The stage's progress as it stands, without growing the record.
bool is_replay(World& world, Stage played) {
  const auto& progress = world.state<TrainsData>().progress;
  const auto index = static_cast<std::size_t>(played.building);
  return played.building >= 0 && index < progress.size() && progress[index] >= played.stage + 1;
}

RoomId fuelling(const NeighbourRows& answers, std::string_view vehicle) {
  return answers.fuel_colour(vehicle) ? rm_game_color_fuel : rm_game_fueling;
}

/// How often the building has been finished. The router's own question grows the record's lists up to the building,
/// as asking the record does; a question about any stage leaves the record as it is.
int times_finished(World& world, int building, bool growing) {
  TrainsData& record = world.state<TrainsData>();
  if (growing) return record.get_finish_build(building);
  const auto index = static_cast<std::size_t>(building);
  return building >= 0 && index < record.finish_build.size() ? record.finish_build[index] : 0;
}

/// Where the warehouse and fuelling take turns: 0 the warehouse, 1 fuelling.
int warehouse_turn(World& world, Stage at, bool growing) {
  const NeighbourRows answers{world};
  int turn = at.building == 2 ? 1 : 0;
  for (int earlier = 0; earlier < at.stage; ++earlier) {
    const Stage before{at.building, earlier};
    if (answers.stock_config(before) && answers.tank(get_lvl_transp(world, at.building, earlier, rm_game_puzzle)))
      ++turn;
  }
  turn += times_finished(world, at.building, growing);
  return turn % 2;
}

/// The game after the puzzle at that stage.
RoomId after_puzzle(World& world, Stage at, bool growing) {
  const RailwayStage* row = world.state<RailwayStages>().stage(at.building, at.stage);
  if (row && row->water_station) return rm_gm_waterstation;
  if (row && row->final_train) return rm_gm_building;
  const NeighbourRows answers{world};
  const std::string_view vehicle = get_lvl_transp(world, at.building, at.stage, rm_game_puzzle);
  if (!answers.stock_config(at)) return fuelling(answers, vehicle);
  if (!answers.tank(vehicle)) return rm_game_stock;
  return warehouse_turn(world, at, growing) == 0 ? rm_game_stock : fuelling(answers, vehicle);
}

/// `next` is the stage after the one whose clip was just shown.
RoomId after_station_clip(World& world, Stage next, bool replay) {
  const Switches& switches = world.state<Switches>();
  if (switches.clips_only && next.stage < get_cnt_stages(world, next.building)) return rm_gm_building;
  if (switches.driver_enable && is_driver_stage(world, next.building, next.stage)) return rm_game_driver;
  if (!switches.welding_visible) return rm_game_wash;
  // Even stages are welded when first played, odd ones when played again.
  const bool welded = NeighbourRows{world}.weld(get_lvl_transp(world, next.building, next.stage - 1, rm_gm_building));
  const bool weld_now = next.stage % 2 == 0 ? !replay : replay;
  return welded && weld_now ? rm_game_welding : rm_game_wash;
}

void go_on_from(World& world);

/// Holds the chain's next step until the praise that ends a game has been said, for the room change would cut it
/// short; it waits no longer than the praise lasts.
class ChainWaitsForPraise final : public Instance {
  void on_step() override {
    if (praise_speaking(world())) return;
    destroy();
    go_on_from(world());
  }
};

}  // namespace

bool is_railway_room(RoomId room) { return std::ranges::find(chain_rooms, room) != chain_rooms.end(); }

bool follows_station_clip(RoomId room) { return equals_to_oneof(room, rm_game_driver, rm_game_welding, rm_game_wash); }

bool at_last_stage(World& world) {
  const Stage at = record_stage(world);
  return at.stage == get_cnt_stages(world, at.building) - 1;
}

std::optional<RoomId> next_room_trains(World& world) {
  const RoomId room = world.room().id;
  if (room == rm_game_puzzle) return after_puzzle(world, record_stage(world), true);
  if (equals_to_oneof(room, rm_game_fueling, rm_game_color_fuel, rm_gm_waterstation, rm_game_stock))
    return rm_gm_building;
  if (room == rm_gm_building) {
    const Stage played = record_stage(world);
    return after_station_clip(world, {played.building, played.stage + 1}, is_replay(world, played));
  }
  if (follows_station_clip(room)) return rm_main_menu;
  return std::nullopt;
}

void next_game_trains(World& world) {
  if (world.exists<ChainWaitsForPraise>()) return;
  if (praise_speaking(world)) {
    world.create<ChainWaitsForPraise>();
    return;
  }
  go_on_from(world);
}

namespace {

void go_on_from(World& world) {
  const std::optional<RoomId> next = next_room_trains(world);
  if (!next) return;
  if (*next == rm_main_menu) return end_railway_chain(world);
  // A game that this build has not got would leave the child in a room whose game is over.
  if (!world.room_named(next->name)) {
    dlog(world, fmt::format("the railway has no room {}, and goes back to town", next->name));
    return end_railway_chain(world);
  }
  if (world.in_room(rm_gm_building)) {
    TrainsData& record = world.state<TrainsData>();
    const Stage played = record_stage(world);
    if (played.building >= 0 && record.get_progress(played.building) < played.stage + 1) {
      record.progress.at(played.building) = played.stage + 1;
    }
    record.set_json();
    record.curr_stage = played.stage + 1;  // saved with the next change
  }
  room_goto_ext_i(world, *next);
}

}  // namespace

void end_railway_chain(World& world) {
  remove_label(world);
  room_goto_ext_i(world, rm_main_menu);
}

void leave_railway_game(World& world, std::string_view why) {
  dlog(world, fmt::format("{}, and goes back to town", why));
  room_goto_ext_i(world, rm_main_menu);
}

int get_number_random_stage(World& world) { return warehouse_turn(world, record_stage(world), true); }

std::string_view railway_vehicle(World& world) {
  const auto [building, stage] = record_stage(world);
  return get_lvl_transp(world, building, follows_station_clip(world.room().id) ? stage - 1 : stage);
}

std::vector<RoomId> railway_stage_rooms(World& world, int building, int stage) {
  const int last = get_cnt_stages(world, building) - 1;
  if (stage < 0 || stage > last) return {};
  const Stage at{building, stage};
  std::vector<RoomId> rooms{rm_game_puzzle, after_puzzle(world, at, false), rm_gm_building};
  if (stage < last) {
    for (const bool replay : {false, true}) rooms.push_back(after_station_clip(world, {building, stage + 1}, replay));
  }
  std::vector<RoomId> once;
  for (const RoomId room : rooms) {
    if (std::ranges::find(once, room) == once.end()) once.push_back(room);
  }
  return once;
}

bool railway_stage_plays(World& world, RoomId room, int building, int stage) {
  const std::vector<RoomId> rooms = railway_stage_rooms(world, building, stage);
  return std::ranges::find(rooms, room) != rooms.end();
}

bool enter_railway_stage(World& world, RoomId room, int building, int stage) {
  if (!railway_stage_plays(world, room, building, stage)) return false;
  TrainsData& record = world.state<TrainsData>();
  record.curr_building = building;
  record.curr_stage = follows_station_clip(room) ? stage + 1 : stage;
  return true;
}

std::optional<std::pair<int, int>> find_railway_stage(World& world, RoomId room, std::string_view vehicle) {
  for (const RailwayBuilding& building : world.state<RailwayStages>().buildings()) {
    for (int stage = 0; stage < std::ssize(building.stages); ++stage) {
      const bool fits = vehicle.empty() || get_lvl_transp(world, building.number, stage, room) == vehicle;
      if (fits && railway_stage_plays(world, room, building.number, stage)) return std::pair(building.number, stage);
    }
  }
  return std::nullopt;
}

std::string get_snd_building(World& world, int phase) {
  const auto [building, stage] = record_stage(world);
  return get_snd_building(world, phase, building, stage);
}

std::string get_snd_building(World& world, int phase, int building, int stage) {
  const auto& sound = world.state<RailwayNeighbours>().station_sound;
  std::optional<std::string> path = sound ? sound(world, phase, building, stage) : std::nullopt;
  return path.value_or(std::string(first_station_idle));
}

}  // namespace wf
