#pragma once

#include <optional>
#include <string>

#include "core/game_object.hpp"
#include "core/vehicles/catalogue.hpp"

namespace wf {

/// How a game puts a vehicle of a catalogue on its stage: which of its animations drives it off, and what it sounds
/// like as it goes.
struct VehicleStage {
  const VehicleEntry* vehicle = nullptr;  ///< lives as long as its catalogue, for the whole run
  std::string drive_off_animation = "action";
  std::string engine_sound;  ///< heard as it sets off; none when empty
};

/// The vehicle that a game is about. It stands in its rest pose, on its shadow, until the child's work is done; then it
/// starts its engine and drives off.
class StageVehicle : public GameObject {
 public:
  const VehicleEntry& vehicle() const { return *stage().vehicle; }

  /// When it has driven out of sight it removes itself and calls back.
  void drive_off(Callback when_gone);
  bool driving_off() const { return driving; }

 protected:
  /// Which vehicle it is, and how it leaves. Asked once it is in the world, and then kept.
  virtual VehicleStage staging() const = 0;

  /// Moves up or down until the vehicle's contour picture ends at that height, and gives the contour's box there.
  Rect stand_on(double ground);
  /// Puts on the vehicle's skeleton, at rest.
  void show_skeleton();
  void draw_shadow(Canvas& canvas) const;

  void on_animation_end() override;
  void on_draw(Canvas& canvas) override;

 private:
  const VehicleStage& stage() const;

  mutable std::optional<VehicleStage> stage_;
  Rect rest_box;  // of the skeleton, about its root
  bool driving = false;
  Callback on_gone;
};

}  // namespace wf
