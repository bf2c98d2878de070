#pragma once

#include <string>

#include "core/game_object.hpp"
#include "games/workshop/welding/tables/tables.hpp"

/// The railway's welding stage: the child welds a crack in the vehicle that was just built, grinds the weld smooth
/// and paints it in the vehicle's own colour; then the vehicle drives off and the railway's chain goes on.
namespace wf::welding {

class DamageLayer;
class HintController;
class WeldedVehicle;

/// The stage's controller. It picks one of the vehicle's six cracks and keeps what the others read.
class WeldingController final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_w_ctrl";

  std::string vehicle_key;
  int variant = 0;  ///< which of the vehicle's cracks
  DamageVariant crack;
  PaintEntry paint;
  Ref<DamageLayer> damage;
  Ref<HintController> hints;
  Ref<WeldedVehicle> vehicle;

  Vec2 seam_start() const { return crack.seam.front(); }
  Vec2 seam_end() const { return crack.seam.back(); }
  Vec2 centre() const;

  // Each step calls for what comes after it.
  void bring_grinder();
  void bring_paint();
  void drive_off();

 private:
  void on_create() override;
  void speak_opening();

  Timer until_opening{this, &WeldingController::speak_opening};
  Timer until_grinder{this, &WeldingController::bring_grinder_now};
  void bring_grinder_now();
};

}  // namespace wf::welding
