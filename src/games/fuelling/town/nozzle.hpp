#pragma once

#include "core/touch/touchable.hpp"
#include "games/common/tool_hose.hpp"

namespace wf::fuelling {

class obj_g3_control;

/// One of the station's three nozzles. Let go near the tank, the one of the right colour slips in; any other goes home.
class obj_g3_gun final : public obj_drag {
 public:
  obj_g3_gun(obj_g3_control* game, Colour colour);

  const Colour gun_colour;
  bool busy = false;  ///< the choice has been made: it can no longer be taken

  /// The end of its spout.
  Vec2 tip() const;
  /// Where it stands when its spout is in the tank.
  Vec2 docked_place() const;
  bool in_tank() const { return sprite() == docked.body; }

  /// The child or the tutorial's hand takes it from its holster.
  void lift();
  /// It has been let go, and is not wanted in the tank.
  void go_home();
  /// It has reached the tank.
  void dock();
  /// The tank is full.
  void hang_up();

 private:
  /// A white nozzle, and what is tinted on top of it.
  struct Pictures {
    Sprite body;
    Sprite colour;
  };

  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;

  bool is_right() const;
  void point_at_tank(bool show);
  bool at_home() const { return nearly(distance(pos, start_pos()), 0); }
  void settle();

  Ref<obj_g3_control> game;
  Pictures hanging;
  Pictures docked;
  double init_depth = 0;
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
