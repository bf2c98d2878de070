#pragma once

#include "games/common/tool_hose.hpp"
#include "games/wash/town/tools/tool.hpp"

namespace wf::wash {

/// The unseen shape in front of the pistol in which foam lands. It widens while it is held still.
class FoamCone final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_g2_foamTriangle";

  void aim(Vec2 at);

 private:
  void on_create() override;
};

/// The foam pistol, which the child sweeps freely over the vehicle.
class FoamPistol final : public WashTool {
 public:
  static constexpr std::string_view known_as = "obj_gwash_pistol";

  explicit FoamPistol(Ref<CarWash> wash) : WashTool(Tool::pistol, std::move(wash)) {}

  bool finish = false;  ///< there is foam enough: it leaves when it is let go

  Vec2 hint_stroke() const override { return {-200, 0}; }
  Vec2 tutorial_stroke() const override { return hint_stroke(); }
  void on_guide_end() override;

 private:
  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_step() override;
  void on_end_step() override;

  void bob();
  void blow_bubbles();
  void foam();
  void go_home(double speed);
  void leave();

  Vec2 grab_offset;
  double bob_offset = 0;
  bool bobbing_down = false;
  Sound soap_s;
  Ref<FoamCone> cone;
};

/// The pistol's hose, which hangs from above the screen and sags the more, the lower the pistol is.
class PistolHose final : public ToolHose {
 public:
  static constexpr std::string_view known_as = "obj_hose_wash";

  explicit PistolHose(Ref<Instance> pistol) : ToolHose(std::move(pistol), "spr_hose_wash", 20) {}

  HoseCurve curve() const override;

 private:
  void on_step() override;
};

}  // namespace wf::wash
