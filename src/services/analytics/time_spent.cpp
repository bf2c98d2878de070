/*
 * Names railway buildings and stages for analytics, and makes the object that counts the time
 * spent in a game. The short forms take the building and stage from the saved train record and
 * pass them on to the full forms. The counter then steps through a table of marks and destroys
 * itself after the last one.
 */
#include "services/analytics/time_spent.hpp"

#include <fmt/core.h>

#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"

namespace wf {
namespace {

constexpr std::array<std::string_view, 8> building_labels{"Railway",       "Wizard",      "Western", "Children",
                                                          "OrientExpress", "RW_Crossing", "Metro",   "NewYear"};
constexpr int first_new_year = 7;
constexpr int second_new_year = 16;

/// In seconds.
constexpr std::array marks{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 90, 120, 180, 240, 300, 600, 900, 1200};

}  // namespace

std::string_view anal_get_build_str(World& world, int building) {
  if (get_cnt_stages(world, building) == 0) return "Error, undefined building name";
  // Building 16 shares the label at index 7. For other numbers the building is the index itself,
  // and at() throws beyond 7.
  return building_labels.at(building == second_new_year ? first_new_year : building);
}

std::string_view anal_get_build_str(World& world) {
  return anal_get_build_str(world, world.state<TrainsData>().curr_building);
}

std::string anal_get_stage_str(World& world, int stage, int building) {
  const int stages = get_cnt_stages(world, building);
  if (stages == 0 || building == first_new_year) return "Fail";
  return stage >= 0 && stage < stages ? fmt::format("Stage_{}", stage + 1) : "";
}

std::string anal_get_stage_str(World& world) {
  const auto& record = world.state<TrainsData>();
  // These two games come after the stage has been raised.
  const bool raised = world.in_room(rm_game_wash) || world.in_room(rm_game_welding);
  // A raised stage of 3 is taken back to 2 and gives "Stage_3"; max() keeps 0 from becoming -1,
  // which would give an empty label.
  return anal_get_stage_str(world, raised ? std::max(0, record.curr_stage - 1) : record.curr_stage,
                            record.curr_building);
}

void obj_time_spent::on_step() {
  // The first mark is 0, so the first step already passes it.
  if (++timer_frame > seconds(marks.at(time_id_send))) ++time_id_send;
  // Must follow the increase at once: another step with the index past the end would make at()
  // throw.
  if (time_id_send == std::ssize(marks)) destroy();
}

Ref<obj_time_spent> time_spent_create(World& world, std::string_view building, std::string_view stage,
                                      std::string_view game) {
  using Text = std::string;
  return world.create<obj_time_spent>({}, 0, std::array{Text(building), Text(stage), Text(game), Text("time_spent")});
}

Ref<obj_time_spent> time_spent_create(World& world, std::string_view game) {
  return time_spent_create(world, anal_get_build_str(world), anal_get_stage_str(world), game);
}

}  // namespace wf
