#pragma once

#include "games/common/stage_vehicle.hpp"

namespace wf::railway_puzzle {

/// The railway vehicle on its track: only its contour until every part is in, then the vehicle itself, which sets off
/// with its engine once its driver, if it has one, has climbed aboard.
class PuzzleVehicle final : public StageVehicle {
 public:
  static constexpr std::string_view known_as = "obj_pzl_transport";

  explicit PuzzleVehicle(std::string machine_name) : machine_name(std::move(machine_name)) {}

  const std::string machine_name;
  Vec2 contour_pos;           ///< the top-left corner of the contour
  bool contour_shown = true;  ///< the contour shows instead of the vehicle
  int engine_delay = 0;       ///< the frame at which its engine starts, or 0 for at once

  /// The middle of the contour, from which the parts' places count.
  Vec2 contour_centre() const { return contour_pos + contour_picture.size() / 2; }
  /// Sets off. It calls back when it has gone, and stays on its last frame but one.
  void start(Callback when_gone);

 private:
  VehicleStage staging() const override;
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw(Canvas& canvas) override;

  void start_engine();

  Sprite contour_picture;
  bool started = false;
  bool engine_started = false;
  Callback on_gone;
};

}  // namespace wf::railway_puzzle
