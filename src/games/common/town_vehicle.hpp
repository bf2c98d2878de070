#pragma once

#include "core/game_object.hpp"
#include "core/vehicles/catalogue.hpp"

namespace wf {

/// The vehicle that the town has sent into one of its games. It stands in its rest pose, on its shadow, until the
/// child's work is done; then it starts its engine and drives off.
class TownVehicle : public GameObject {
 public:
  explicit TownVehicle(VehicleType transport) : transport(transport) {}

  const VehicleType transport;

  /// When it has driven out of sight it removes itself and calls back.
  void drive_off(Callback when_gone);
  bool driving_off() const { return driving; }

 protected:
  /// Moves up or down until the vehicle's contour picture ends at that height, and gives the contour's box there.
  Rect stand_on(double ground);
  /// Puts on the vehicle's skeleton, at rest.
  void show_skeleton();
  void draw_shadow(Canvas& canvas) const;

  void on_animation_end() override;
  void on_draw(Canvas& canvas) override;

 private:
  Rect rest_box;  // of the skeleton, about its root
  bool driving = false;
  Callback on_gone;
};

/// Pays for the town game of this room, and goes back to the town.
void finish_town_game(World& world);

}  // namespace wf
