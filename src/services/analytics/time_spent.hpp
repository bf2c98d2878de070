#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/game_object.hpp"

namespace wf {

/// The analytics name of a railway building; by default of the record's.
std::string_view anal_get_build_str(World& world, int building);
std::string_view anal_get_build_str(World& world);
/// "Stage_1" for stage 0; "Fail" for a building without labels, and empty for a stage that it does not have.
std::string anal_get_stage_str(World& world, int stage, int building);
/// The label of the stage that this room's game belongs to.
std::string anal_get_stage_str(World& world);

/// Counts how long a railway game has been played, in ever wider marks. Nothing of it leaves the game.
class obj_time_spent final : public GameObject {
 public:
  explicit obj_time_spent(std::array<std::string, 4> labels) : params_send(std::move(labels)) {}

  const std::array<std::string, 4> params_send;
  int time_id_send = 0;  ///< the marks passed

 private:
  void on_step() override;

  int timer_frame = 0;
};

Ref<obj_time_spent> time_spent_create(World& world, std::string_view building, std::string_view stage,
                                      std::string_view game);
/// The same for the record's building and stage: `time_spent_create(world(), "level_3_loading")`.
Ref<obj_time_spent> time_spent_create(World& world, std::string_view game);

}  // namespace wf
