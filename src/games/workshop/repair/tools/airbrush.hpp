/*
 * Declares the airbrush and the hose that hangs from it, both thin layers over the shared repair
 * tool and hose.
 */
#pragma once

#include "games/workshop/repair/tools/tool.hpp"

namespace wf::workshop {

/// The airbrush, which covers bare metal with fresh paint.
class obj_g5_brush final : public RepairTool {
 public:
  explicit obj_g5_brush(Ref<obj_g5_control> shop);

 private:
  void on_create() override;
  void on_action(Action action) override;
  void on_work() override;
  void on_left() override;

  Sound hiss;
};

class obj_g5_brushhose final : public RepairHose {
 public:
  explicit obj_g5_brushhose(Ref<Instance> airbrush) : RepairHose(std::move(airbrush), "spr_hose_airbrush") {}

  // Worked out from the airbrush's present position, so the socket keeps its place on it as it
  // moves.
  HoseCurve curve() const override { return hanging(target->pos + Vec2{90, 107}, {50, 60}); }
};

}  // namespace wf::workshop
