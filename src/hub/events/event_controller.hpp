#pragma once

#include "core/game_object.hpp"

namespace wf::hub {

/// Keeps the town's clocks running in every room: it brings up a new event now and then, more slowly the more there
/// are, and opens a service again when it has rested. Back in town it puts up the events' labels.
class obj_main_menu_event_ctrl final : public GameObject {
 private:
  void on_create() override { persistent = true; }
  void on_room_start() override;
  void on_step() override;

  void activate_one();
  int pause_between_events() const;

  Timer next_event{this, &obj_main_menu_event_ctrl::activate_one};
};

/// Puts that event on the map; in town, with a chime.
void activate_event(World& world, int row);

}  // namespace wf::hub
