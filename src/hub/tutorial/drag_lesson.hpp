#pragma once

#include "hub/traffic/car.hpp"

namespace wf::hub {

/// A see-through copy of the lesson's car, which the hand carries to show how it is done.
class obj_main_menu_ghost_car final : public obj_main_menu_car {
 public:
  void haunt(const obj_main_menu_car& original);

 private:
  void drop(Vec2 place) override;
  double wanted_depth() const override { return depth; }
};

/// Teaches carrying a car, on the second launch. It stands alone in the town until the child has carried it to the
/// assembly hall; dropped anywhere else it goes back, and the hand shows the way again. Then it is a car like any
/// other.
class obj_main_menu_lesson_car final : public obj_main_menu_car {
 public:
  /// Where the hand takes the ghost, on the map.
  static constexpr Vec2 destination{900, 350};

  bool teaching() const { return home.has_value(); }

 private:
  void on_create() override;
  void on_press() override;
  void drop(Vec2 place) override;
  bool slips_from_finger() const override { return !teaching() && obj_main_menu_car::slips_from_finger(); }
  double wanted_depth() const override { return teaching() ? depth : obj_main_menu_car::wanted_depth(); }

  void demonstrate();
  void end_lesson();

  std::optional<PointId> home;
  Timer demonstration{this, &obj_main_menu_lesson_car::demonstrate};
};

bool drag_lesson_due(World& world);

}  // namespace wf::hub
