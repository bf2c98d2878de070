#pragma once

#include "games/station/controller.hpp"

/// The wizard's station as a clip that stops for the child's hands: after an action the scene is handed to an
/// episode, a lever that drives the film or a piece to be dragged to its place, and the clip goes on from a later
/// action once the episode is over.
namespace wf::station {

/// A layer of the interactive clip: at the end of the action that the clip stops after, it tells the controller and
/// goes on playing that action, without resting.
class EpisodeClipLayer final : public ClipLayer {
 public:
  static constexpr std::string_view known_as = "obj_gbuild_entity_int";

 private:
  void on_animation_end() override;
};

class EpisodeClip final : public ClipController {
 public:
  static constexpr std::string_view known_as = "obj_gbuild_controll_int";

  bool disable = false;                 ///< an episode runs: the clip's layers are hidden and still
  bool second_voice_start_end = false;  ///< both opening lines have been said; the episode may give hints
  std::string action_stop_name;         ///< the action after which the clip stops for an episode
  std::string action_next_interactive;  ///< the action with which it goes on after the episode
  std::string episode_kind;             ///< "richag", a lever; "puzle", a piece to drag
  bool lever_light_tutor = false;
  bool piece_light_tutor = false;

  void action_finished() override;
  /// The episode is over: the clip shows again and plays on.
  void episode_ended();
  /// Hides and stops the clip's layers, or shows them and lets them run.
  void show_or_hide_layers();

 private:
  void on_create() override;
  void on_global_press() override {}
  void on_press() override {
    if (!disable) tap();
  }
  Ref<ClipLayer> make_layer(double layer_depth) override;
  void show_hint() override;
  void speak_opening() override;
  void after_second_voice();
  void complete();
};

/// Building 1's first eight stages.
bool is_gbuild_int_stage(int building, int stage);
/// Gives the controller the stage's episode, and where the clip stops and goes on; false for a stage without one.
bool get_data_interactive(EpisodeClip& controller, int building, int stage);
/// After an episode: a stage with two stops stops again after its second action.
void after_interactive_rolic(EpisodeClip& controller, int building, int stage);
/// What a stage changes in its layers for its whole length; false for a stage that has no such rule.
bool get_data_interactive_second(World& world, int building, int stage);

}  // namespace wf::station
