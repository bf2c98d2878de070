#pragma once

#include "core/game_object.hpp"
#include "hub/map/service.hpp"

namespace wf::hub {

/// A building with a door: the assembly hall, or one layer of the garage. Its game begins when the door has closed
/// behind a car, and it opens again to let that car out.
class obj_main_menu_action_building final : public GameObject {
 public:
  obj_main_menu_action_building(Service type, Sprite skeleton);

  const Service type;

  void close() { move_door("closing", "close"); }
  void open() { move_door("opening", "open"); }

 private:
  void on_animation_end() override;
  void move_door(std::string_view animation, std::string_view sound_ending);
};

void make_action_buildings(World& world);

}  // namespace wf::hub
