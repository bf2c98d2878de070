#include "core/progress/railway_stages.hpp"

#include <charconv>
#include <span>

#include "core/helpers/values.hpp"
#include "core/progress/trains_data.hpp"
#include "core/rooms/room_ids.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

// clang-format off
constexpr std::string_view railway[] = {
    "g1_grader", "g2_tipper", "g4_rail_stacker", "g5_trolley", "g6_rail_excavator", "g7_rail_concrete_mixer",
    "g13_green_freight_car", "g9_truck_mounted_crane", "g10_blue_freight_car", "g11_glass_car",
    "g12_rail_crane_without_body", "g14_rail_aerial_platform", "g16_locomotive", "g18_carriage_restaurant",
    "all_locomotive"};
constexpr std::string_view wizard[] = {
    "g20_logger", "g5_trolley", "g15_trolley", "g21_garbage_truck", "g10_blue_freight_car", "g9_truck_mounted_crane",
    "g14_rail_aerial_platform", "g22_locomotive", "all_locomotive_magic"};
constexpr std::string_view western[] = {
    "g2_tipper", "g26_old_truck", "g15_trolley", "g15_trolley", "g27_rail_pile_driver", "g10_blue_freight_car",
    "g13_green_freight_car", "g9_truck_mounted_crane", "g12_rail_crane_without_body", "g28_platform_with_container",
    "g11_glass_car", "g29_technical_car", "g30_locomotive", "g31_mail_wagon", "all_locomotive_western"};
constexpr std::string_view children[] = {
    "g34_mini_bulldozer", "g26_old_truck", "g15_trolley", "g7_rail_concrete_mixer", "g35_platform_with_container",
    "g9_truck_mounted_crane", "g5_trolley", "g36_children_locomotive", "all_locomotive_children"};
constexpr std::string_view orient_express[] = {
    "g40_roadheader", "g4_rail_stacker", "g41_assembly_railcar", "g15_trolley", "g42_crushing_roller", "g3_digger",
    "g9_truck_mounted_crane", "g13_green_freight_car", "g12_rail_crane_without_body", "g14_rail_aerial_platform",
    "g11_glass_car", "g43_motor_car", "g44_locomotive_dark_blue", "g46_sleeping_car", "all_locomotive_orientexpres"};
constexpr std::string_view crossing[] = {
    "g20_logger", "g12_rail_crane_without_body", "g48_rail_grinding_train", "g49_excavator_destroyer",
    "g10_blue_freight_car", "g9_truck_mounted_crane", "g5_trolley", "g50_traction_locomotive",
    "all_locomotive_rw_crossing"};
constexpr std::string_view metro[] = {
    "g51_grab_excavator", "g40_roadheader", "g52_shunting_locomotive", "g12_rail_crane_without_body",
    "g53_truck_crane", "g54_bridge_layer", "g55_rail_welding_train", "g9_truck_mounted_crane", "g10_blue_freight_car",
    "g11_glass_car", "g41_assembly_railcar", "g43_motor_car", "g57_locomotive_subway", "g56_underground_carriage",
    "all_locomotive_subway"};
constexpr std::string_view new_year[] = {
    "g20_logger", "g9_truck_mounted_crane", "g14_rail_aerial_platform", "g43_motor_car", "g41_assembly_railcar"};
// clang-format on

/// A set of stages, a bit for each.
constexpr unsigned stages(auto... numbers) { return (0U | ... | (1U << numbers)); }

struct Building {
  int number = -1;
  std::span<const std::string_view> vehicles;
  unsigned driver_stages = 0;
};

constexpr Building buildings[] = {
    {0, railway, stages(3, 5, 6, 8, 11, 12)},
    {1, wizard, stages(1, 6, 7)},
    {2, western, stages(5, 8, 9)},
    {3, children, stages(4, 6)},
    {4, orient_express, stages(2, 3, 7, 9, 10, 12)},
    {5, crossing, stages(1, 2, 3, 6, 8)},
    {6, metro, stages(3, 4, 7, 8, 11, 12, 13)},
    {7, new_year, stages()},
    {16, new_year, stages()},
};

Building building_numbered(int number) {
  const auto* found = std::ranges::find(buildings, number, &Building::number);
  return found == std::end(buildings) ? Building{} : *found;
}

}  // namespace

int get_cnt_stages(int building) { return static_cast<int>(building_numbered(building).vehicles.size()); }

std::string_view get_lvl_transp(World& world, int building, int stage) {
  return get_lvl_transp(building, stage, world.room().id);
}

std::string_view get_lvl_transp(int building, int stage, RoomId room) {
  if (stage < 0 || stage >= get_cnt_stages(building)) return {};
  if (building == 2 && stage == 2 && equals_to_oneof(room, rm_game_puzzle, rm_game_wash)) return "g5_trolley";
  return building_numbered(building).vehicles[stage];
}

std::string_view get_lvl_transp(World& world) {
  const auto& record = world.state<TrainsData>();
  return get_lvl_transp(world, record.curr_building, record.curr_stage);
}

std::optional<int> get_transp_id(std::string_view vehicle) {
  if (vehicle.empty()) return std::nullopt;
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
  return is_driver_stage(record.curr_building, record.curr_stage);
}

bool is_driver_stage(int building, int stage) {
  if (stage < 0 || stage >= get_cnt_stages(building)) return false;
  return (building_numbered(building).driver_stages & stages(stage)) != 0;
}

bool lt_access(World& world) {
  if (!world.in_room(rm_game_fueling)) {
    return equals_to_oneof(world.room().id, rm_game_puzzle, rm_gm_building, rm_game_stock);
  }
  const auto& record = world.state<TrainsData>();
  return (record.curr_stage == 0 && get_cnt_stages(record.curr_building) > 0) || ckstage(world, 5, 1);
}

}  // namespace wf
