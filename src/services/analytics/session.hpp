#pragma once

#include <optional>

#include "core/game_object.hpp"

namespace wf {

/// The analytics name of a town game.
std::string_view get_name_game(RoomId room);

/// Reports the launch, a heartbeat, every room entered and left, and each room's first visit on this device.
class Analytic final : public GameObject {
 private:
  void on_create() override;
  void on_step() override;
  void on_room_start() override;
  void on_room_end() override;

  void beat_for_session();
  void beat_for_room();
  std::string_view room_name() const { return world().room().id.name; }
  /// The first minute is 1.
  int play_minute() const { return time_cntr / seconds(60) + 1; }

  std::optional<SaveMap> discovered;
  int time_cntr = 0;       // frames
  int room_time_cntr = 0;  // frames
  int room_cntr = 1;
  Timer session_beat{this, &Analytic::beat_for_session};
  Timer room_beat{this, &Analytic::beat_for_room};
};

}  // namespace wf
