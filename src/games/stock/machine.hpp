#pragma once

#include <map>
#include <optional>
#include <string>

#include "games/common/stage_vehicle.hpp"

namespace wf::stock {

class WarehouseController;

/// The railway's vehicle at the loading dock. Items let go over its contour are loaded; once they are all in, it
/// starts its engine and drives off.
class LoadedVehicle final : public StageVehicle {
 public:
  static constexpr std::string_view known_as = "obj_gmstock_trans";

  LoadedVehicle(WarehouseController* game, std::string machine_name);

  const std::string machine_name;

  /// Where a dropped item counts as over the vehicle: its contour's box.
  Rect drop_box() const { return contour_box.moved(pos); }
  /// Where the vehicle shows the load of that skeleton slot, when its drawing marks the place.
  std::optional<Vec2> slot_place(std::string_view slot) const;
  /// Starts an animation that it has, at that speed, keeping the one it shows when it has not.
  void set_animation(std::string_view animation, double speed);
  /// Shows a skeleton slot's load as far as that, from 0 (hidden) to 1.
  void show_slot(const std::string& slot, double shown);
  /// How far the slot's load shows: 1 unless the warehouse has hidden it.
  double slot_shown(const std::string& slot) const;

  /// Drives off when it runs out.
  Timer drive_off_timer{this, &LoadedVehicle::set_off};

 private:
  VehicleStage staging() const override;
  void on_create() override;
  void on_animation_end() override;

  void set_off();

  Ref<WarehouseController> game;
  VehicleEntry undrawn;  ///< for a vehicle that its catalogue lacks: the files where it would be
  Rect contour_box;
  std::map<std::string, double, std::less<>> shown_slots;
};

}  // namespace wf::stock
