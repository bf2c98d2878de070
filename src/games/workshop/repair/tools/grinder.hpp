#pragma once

#include "games/common/sparks.hpp"
#include "games/workshop/repair/tools/tool.hpp"

namespace wf::workshop {

/// The grinder, which strips rust in a shower of sparks. It hangs aslant until it is taken.
class obj_g5_grinder final : public RepairTool {
 public:
  explicit obj_g5_grinder(Ref<obj_g5_control> shop);

 private:
  void on_create() override;
  void on_step() override;
  void on_action(Action action) override;
  void on_work() override;
  void on_left() override;

  Sound w_snd;   // running free
  Sound wo_snd;  // on metal
  GrinderSparks sparks;
};

class obj_g5_grinderhose final : public RepairHose {
 public:
  explicit obj_g5_grinderhose(Ref<Instance> grinder) : RepairHose(std::move(grinder), "spr_hose_grinder") {}

  HoseCurve curve() const override;
};

}  // namespace wf::workshop
