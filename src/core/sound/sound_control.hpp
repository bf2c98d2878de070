#pragma once

#include "core/game_object.hpp"

namespace wf {

/// Plays the town's tune or the games' tune by the kind of room, and stops a room's effects when it ends.
class MusicControl final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_sound_control";

 private:
  void on_create() override { persistent = true; }
  void on_room_start() override;
  void on_room_end() override;
};

}  // namespace wf
