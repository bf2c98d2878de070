#pragma once

#include "games/common/help_controller.hpp"

namespace wf::fuelling {

class obj_g3_control;
class obj_g3_gun;

/// On a first visit one hand puts the nozzle in and another gives the first press. Otherwise the hands only show what
/// to do, whenever nothing happens.
class obj_g3_help_controller final : public HelpController {
 public:
  explicit obj_g3_help_controller(obj_g3_control* game);

  /// Every nozzle hangs at home.
  void offer_nozzle();
  void nozzle_taken(const obj_g3_gun& taken);
  void nozzle_chosen();

  /// The pump is coming up.
  void offer_pump();
  void pump_pressed();
  /// A stroke is over, and the tank needs more.
  void pump_at_rest();

  /// Brings the next pump hint forward.
  void hint_pump_soon() { pump_hint.start(seconds(1)); }
  /// Counts the idle time afresh for the hint that was shown last, if any.
  void repeat_hint();

 private:
  enum class Hint { none, nozzle, pump };

  void on_create() override { until_first_offer.start(1); }

  bool first_visit() const { return saves().setting.get(keys::fuel_tutorial); }
  void teach_nozzle();
  void teach_pump();
  void hint_nozzle();
  void hint_pump();

  Ref<obj_g3_control> game;
  Hint helper_id = Hint::none;  // the one shown last
  Timer until_first_offer{this, &obj_g3_help_controller::offer_nozzle};
  Timer until_pump_help{this, &obj_g3_help_controller::teach_pump};
  Timer nozzle_hint{this, &obj_g3_help_controller::hint_nozzle};
  Timer pump_hint{this, &obj_g3_help_controller::hint_pump};
};

}  // namespace wf::fuelling
