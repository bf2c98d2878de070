#pragma once

#include <optional>

#include "core/touch/touchable.hpp"
#include "core/vehicles/catalogue.hpp"
#include "hub/traffic/motorist.hpp"
#include "hub/transit/level_crossing.hpp"

/// What moves in the editor, for judging the roads against.
namespace wf::hub {

/// A crossing whose train just shuttles, and leaves as soon as the road is clear. The key 1 opens or closes it.
class obj_new_menu_rail_barrier final : public LevelCrossing {
 private:
  void on_key(Key key) override;
  void on_road_clear() override { railway.train.turn_and_go(); }
  void on_arm_up() override { wait_for_next_train(); }
};

/// Drives the roads as last saved, a little faster than the town's cars. It is picked up and set down at once.
class obj_new_menu_test_car final : public obj_drag {
 private:
  void on_create() override;
  void on_destroy() override { driver->leave_road(); }
  void on_press() override;
  void on_release() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void answer(Motorist::Arrival arrival);

  std::optional<Motorist> driver;
};

/// Shows any vehicle at any heading (up and down) and tilt (with Control). The space bar changes the vehicle.
class obj_test_car final : public GameObject {
 private:
  void on_create() override;
  void on_key(Key key) override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_draw_gui(Canvas& canvas) override;

  Pose pose;
  VehicleType ind = 0;
};

}  // namespace wf::hub
