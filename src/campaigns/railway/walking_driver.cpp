#include "campaigns/railway/walking_driver.hpp"

#include <algorithm>

#include "core/screen/screen.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

constexpr double off_screen = 100;
constexpr double on_the_road = 500;
constexpr double on_the_rails = 560;

struct Row {
  std::string_view vehicle;
  int engine_frame;
  bool from_right;
  double y;
  double finish_x;
  std::string_view skin;
};

constexpr std::string_view worker = "worker";
constexpr std::string_view engine_driver = "mashinist";

// clang-format off
constexpr Row drivers[] = {
    {"g1_grader", 15, false, on_the_road, 512, worker},
    {"g2_tipper", 14, true, on_the_road, 770, worker},
    {"g4_rail_stacker", 15, false, on_the_rails, 730, worker},
    {"g6_rail_excavator", 15, false, on_the_rails, 545, worker},
    {"g7_rail_concrete_mixer", 21, false, on_the_rails, 775, worker},
    {"g9_truck_mounted_crane", 21, false, on_the_rails, 820, worker},
    {"g12_rail_crane_without_body", 15, false, on_the_rails, 740, worker},
    {"g14_rail_aerial_platform", 15, false, on_the_rails, 755, worker},
    {"g16_locomotive", 15, false, on_the_rails, 455, engine_driver},
    {"g20_logger", 20, false, on_the_rails, 390, worker},
    {"g22_locomotive", 20, false, on_the_rails, 390, engine_driver},
    {"g26_old_truck", 20, false, on_the_road, 800, worker},
    {"g30_locomotive", 15, false, on_the_rails, 420, engine_driver},
    {"g27_rail_pile_driver", 15, false, on_the_rails, 670, worker},
    {"g34_mini_bulldozer", 14, false, on_the_road, 540, worker},
    {"g40_roadheader", 16, false, on_the_road, 544, worker},
    {"g41_assembly_railcar", 14, false, on_the_rails, 734, worker},
    {"g42_crushing_roller", 15, false, on_the_road, 564, worker},
    {"g3_digger", 15, false, on_the_road, 602, worker},
    {"g43_motor_car", 14, false, on_the_rails, 702, worker},
    {"g44_locomotive_dark_blue", 14, false, on_the_road, 421, engine_driver},
    {"g36_children_locomotive", 15, false, on_the_rails, 500, engine_driver},
    {"g48_rail_grinding_train", 15, false, on_the_rails, 720, worker},
    {"g49_excavator_destroyer", 15, false, on_the_road, 512, worker},
    {"g50_traction_locomotive", 15, false, on_the_rails, 474, engine_driver},
    {"g51_grab_excavator", 15, false, on_the_rails, 512, worker},
    {"g52_shunting_locomotive", 15, false, on_the_rails, 474, worker},
    {"g54_bridge_layer", 15, false, on_the_rails, 474, worker},
    {"g55_rail_welding_train", 15, false, on_the_rails, 770, worker},
};
// clang-format on

}  // namespace

std::optional<WalkingDriver> get_pzl_vodila(World& world, std::string_view vehicle) {
  const Row* row = std::ranges::find(drivers, vehicle, &Row::vehicle);
  if (row == std::end(drivers)) return std::nullopt;
  const Rect view = world.state<Screen>().view();
  return WalkingDriver{.engine_frame = row->engine_frame,
                       .start_x = row->from_right ? view.right + off_screen : view.left - off_screen,
                       .y = row->y,
                       .finish_x = row->finish_x,
                       .skin = row->skin};
}

}  // namespace wf
