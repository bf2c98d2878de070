#pragma once

#include "games/common/docking_tool.hpp"
#include "games/common/tool_hose.hpp"

namespace wf::fuelling {

class obj_g3_control;

/// One of the station's three nozzles. Let go near the tank, the one of the right colour slips in; any other goes home.
class obj_g3_gun final : public DockingTool {
 public:
  obj_g3_gun(obj_g3_control* game, Colour colour);

  const Colour gun_colour;

  Vec2 tip() const override;
  /// Where it stands when its spout is in the tank.
  Vec2 docked_place() const override;
  std::optional<Vec2> wanted_at() const override;
  bool in_tank() const { return sprite() == docked.body; }

  /// The tank is full.
  void hang_up();

 private:
  /// A white nozzle, and what is tinted on top of it.
  struct Pictures {
    Sprite body;
    Sprite colour;
  };

  void on_create() override;
  void on_draw(Canvas& canvas) override;
  void on_lifted() override { point_at_tank(is_right()); }
  void on_taken() override;
  void on_let_go() override { point_at_tank(false); }
  void on_chosen() override;
  void on_docked() override;
  void on_all_home() override;

  bool is_right() const;
  void point_at_tank(bool show);

  Ref<obj_g3_control> game;
  Pictures hanging;
  Pictures docked;
};

/// A nozzle's hose, hanging from the canopy. Gulps of fuel run along it while the gauge is climbing.
class obj_g3_hose final : public ToolHose {
 public:
  obj_g3_hose(Ref<obj_g3_gun> gun, obj_g3_control* game);

  HoseCurve curve() const override;

 private:
  void on_step() override;

  Ref<obj_g3_gun> gun;
  Ref<obj_g3_control> game;
};

}  // namespace wf::fuelling
