#include "games/fuelling/railway/tanks.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/helpers/log.hpp"

namespace wf::fuelling {
namespace {

constexpr std::array<std::pair<std::string_view, Vec2>, 26> tanks{{
    {"g1_grader", {145, 296}},
    {"g2_tipper", {357, 398}},
    {"g3_digger", {145.5, 333.5}},
    {"g4_rail_stacker", {322, 445}},
    {"g6_rail_excavator", {240, 434}},
    {"g7_rail_concrete_mixer", {344, 425}},
    {"g9_truck_mounted_crane", {296, 442}},
    {"g12_rail_crane_without_body", {313, 435}},
    {"g14_rail_aerial_platform", {334, 433}},
    {"g20_logger", {242, 430}},
    {"g26_old_truck", {333, 403}},
    {"g27_rail_pile_driver", {277, 435}},
    {"g34_mini_bulldozer", {118, 303}},
    {"g36_children_locomotive", {347, 313}},
    {"g40_roadheader", {155, 306}},
    {"g41_assembly_railcar", {337, 435}},
    {"g42_crushing_roller", {172, 303}},
    {"g43_motor_car", {380, 418}},
    {"g48_rail_grinding_train", {145, 248}},
    {"g49_excavator_destroyer", {82, 270}},
    {"g50_traction_locomotive", {250, 429}},
    {"g51_grab_excavator", {118, 326}},
    {"g52_shunting_locomotive", {364, 290}},
    {"g53_truck_crane", {276, 408}},
    {"g54_bridge_layer", {100, 269}},
    {"g55_rail_welding_train", {284, 429}},
}};

std::optional<Vec2> tank_of(std::string_view vehicle) {
  const auto row = std::ranges::find(tanks, vehicle, &std::pair<std::string_view, Vec2>::first);
  return row == tanks.end() ? std::nullopt : std::optional(row->second);
}

}  // namespace

Vec2 get_bak_position(World& world, std::string_view vehicle) {
  if (const auto tank = tank_of(vehicle)) return *tank;
  dlog(world, "get_bak_position(): no tank for ", vehicle);
  return no_tank;
}

bool has_bak_position(std::string_view vehicle) { return tank_of(vehicle).has_value(); }

bool get_obrezanie_pistolet(std::string_view vehicle) {
  return vehicle == "g36_children_locomotive" || vehicle == "g3_digger";
}

}  // namespace wf::fuelling
