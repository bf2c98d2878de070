#pragma once

#include <array>

#include "core/vehicles/catalogue.hpp"
#include "games/common/lever/tracing_controller.hpp"

namespace wf::city_games {

/// A story in three actions, all in one vehicle's skeleton. Between them the vehicle waits for its lever.
struct LeverStory {
  VehicleType vehicle;
  Vec2 offset;  ///< from the middle of the room
  std::array<std::string_view, 3> act_animations;
  std::array<std::string_view, 2> idle_animations;
  std::array<std::string_view, 3> action_sfx;
  std::string_view engine;
};

/// The aerial platform that fetches a cat from its tree, or the crane that clears logs off the road: whichever this
/// room is for. It arrives by itself, and each pull of the lever starts its next action.
class obj_tracing_minigame_transport final : public GameObject {
 public:
  int stage = 0;  ///< the action that is playing, or comes next

 private:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

  void act();
  void wait_for_lever();
  void prepare_second_way();

  const LeverStory* story = nullptr;
  Ref<obj_tracing_controller> controller;
  bool acting = false;
  bool second_stage = false;  ///< the second, harder way is on the panel
  Sound engine;
};

}  // namespace wf::city_games
