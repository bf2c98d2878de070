#pragma once

#include "games/greenhouse/building/stages.hpp"
#include "games/greenhouse/site/building_zone.hpp"

namespace wf::greenhouse {

/// One skeleton of a building stage: the house, or the vehicle at work on it. A stage is a chain of steps, in each of
/// which every layer plays its action and then its idle, until the control layer moves them all on.
class obj_g4_entity final : public HouseLayer {
 public:
  obj_g4_entity(LayerPlan plan, Callback report) : plan(std::move(plan)), report(std::move(report)) {}

  /// Sets the action of its step going. Before the first, it stands on that action's first frame.
  void start();
  /// The developer's pause. A layer that was standing still goes on standing.
  void freeze(bool frozen) { figure.speed = moving && !frozen ? 1 : 0; }
  /// Whether it can tell that the stage is over. A control layer whose skeleton failed to load cannot.
  bool ends_stage() const { return plan.trig || (plan.role == LayerPlan::Role::control && last_step > 0); }

 private:
  void on_create() override;
  void on_animation_end() override;

  /// Plays that action or idle with its sound. False when the skeleton lacks it.
  bool play(const std::string& part);
  void end_action();
  void stand_still();

  LayerPlan plan;
  Callback report;
  int step = 1;
  int last_step = 0;
  bool moving = false;
  bool idling = false;
  Timer least_rest{this};
};

}  // namespace wf::greenhouse
