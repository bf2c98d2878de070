#pragma once

#include "games/station/controller.hpp"

/// The wizard's station as a clip that stops for the child's hands: after an action the scene is handed to an
/// episode, a lever that drives the film or a piece to be dragged to its place, and the clip goes on from a later
/// action once the episode is over.
namespace wf::station {

/// A layer of the interactive clip: at the end of the action that the clip stops after, it tells the controller and
/// goes on playing that action, without resting.
class obj_gbuild_entity_int final : public obj_gbuild_entity {
 private:
  void on_animation_end() override;
};

class obj_gbuild_controll_int final : public obj_gbuild_controll {
 public:
  bool disable = false;                 ///< an episode runs: the clip's layers are hidden and still
  bool second_voice_start_end = false;  ///< both opening lines have been said; the episode may give hints
  std::string action_stop_name;         ///< the action after which the clip stops for an episode
  std::string action_next_interactive;  ///< the action with which it goes on after the episode
  std::string intr_type;                ///< "richag", a lever; "puzle", a piece to drag
  bool intr_light_tutor_richag = false;
  bool intr_light_tutor_puzle = false;

  void action_finished() override;
  /// The episode is over: the clip shows again and plays on.
  void episode_ended();
  /// Hides and stops the clip's layers, or shows them and lets them run.
  void able_obj_gbuild_controll_int();

 private:
  void on_create() override;
  void on_global_press() override {}
  void on_press() override {
    if (!disable) tap();
  }
  Ref<obj_gbuild_entity> make_layer(double layer_depth) override;
  void show_hint() override;
  void speak_opening() override;
  void after_second_voice();
  void complete();
};

/// Building 1's first eight stages.
bool is_gbuild_int_stage(int building, int stage);
/// Gives the controller the stage's episode, and where the clip stops and goes on; false for a stage without one.
bool get_data_interactive(obj_gbuild_controll_int& controller, int building, int stage);
/// After an episode: a stage with two stops stops again after its second action.
void after_interactive_rolic(obj_gbuild_controll_int& controller, int building, int stage);
/// What a stage changes in its layers for its whole length; false for a stage that has no such rule.
bool get_data_interactive_second(World& world, int building, int stage);

}  // namespace wf::station
