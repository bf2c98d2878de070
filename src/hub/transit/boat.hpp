#pragma once

#include "core/game_object.hpp"
#include "hub/transit/timetable.hpp"

namespace wf::hub {

/// Sails in from the open sea with the island event, lies at the dock until that is done, and sails out again.
class obj_main_menu_boat final : public GameObject {
 public:
  const BoatState& state() const { return ship; }

  void turn_round() { ship.voyage.turn_and_go(); }
  /// Becomes the boat of the island campaign's current stage.
  void take_current_boat();

 private:
  void on_create() override;
  void on_step() override;
  void on_room_end() override;

  void set_sail();
  void load_picture();
  void take_position();

  BoatState ship;
  Timer departure{this, &obj_main_menu_boat::set_sail};
};

/// Loads the pictures of the boat that comes next and of the one that it turns into at sea, which take a good part of
/// a frame each, so that they are at hand when they are wanted. Only once the island's pack is there.
void load_boat_picture(World& world);

}  // namespace wf::hub
