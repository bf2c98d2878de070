#pragma once

#include "core/game_object.hpp"
#include "hub/traffic/roads.hpp"

namespace wf::hub {

class MapButton;

/// The first steps in town: send a car into the assembly hall, send one to the pumps, buy the first area. Each step
/// blocks everything but the one thing to tap and shows a hand on it. Later a hand invites the child to the green
/// house.
class obj_main_menu_tutorial final : public GameObject {
 private:
  void on_create() override;

  void teach_service(Service service, const std::vector<PointId>& car_points, double hand_delay);
  void teach_buying();
  void show_hand();
  void hint_at_green_house();

  Ref<MapButton> target;
  Timer hand{this, &obj_main_menu_tutorial::show_hand};
  Timer green_house_hint{this, &obj_main_menu_tutorial::hint_at_green_house};
};

/// Whether a tutorial is due that needs the streets to itself.
bool tutorial_clears_traffic(World& world);
/// Blocks every touch from now on, and returns a depth that is in front of the block.
double block_touches(World& world);

}  // namespace wf::hub
