#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/touch/touchable.hpp"
#include "engine/world/kind.hpp"
#include "games/station/sound_table.hpp"
#include "services/analytics/time_spent.hpp"

/// The station's clip: one stage of a railway station growing, played action by action as the child taps. Its
/// layers are a picture and one or more skeletons, stacked; every skeleton has the actions "action_1", "action_2"...
/// and after each that a tap follows an idle loop, "idle_1", "idle_2"... The first skeleton leads: its actions
/// decide when the clip rests and when it is over.
namespace wf::station {

/// One layer of the clip, in the middle of the room.
class ClipLayer : public GameObject {
 public:
  /// The last action that this layer has finished.
  int curr_anim_stage = 0;

  /// Stops on the last frame but one of what it plays, where a clip's stage stands finished.
  void hold_finished();
  /// The number at the end of an animation's name: 3 for "action_3".
  static int action_number(std::string_view animation);

 protected:
  void on_create() override;
  void on_animation_end() override;

  /// Tells every controller of the room that this layer has finished an action.
  void report_action();
  /// Goes on to the idle that follows the action, or stands on the action's last frame when it has none.
  void rest_after(std::string_view action);

 private:
  void dress();

  Timer dress_timer{this, &ClipLayer::dress};
};

/// Every layer answers to the design's name of the plain layer, from which the others derive.
inline const KindFamily clip_layers{typeid(ClipLayer), "obj_gbuild_entity"};

/// A layer of the plain clip, which rests after every action.
class PlainClipLayer final : public ClipLayer {
 public:
  static constexpr std::string_view known_as = "obj_gbuild_entity";
};

/// Plays a stage's clip. The first action plays by itself; whenever the leading layer rests, a tap anywhere plays the
/// next. When the last has played, the railway goes on, or on the station's last stage the event ends in town.
class ClipController : public mtObj {
 public:
  int curr_action = 1;
  bool curr_idle_play = false;  ///< the idle loop has been started since the clip began or since the last tap
  std::string idle_sound;
  std::optional<IdleChange> idle_sound_next;
  std::vector<std::string> ar_sprites;
  Ref<ClipLayer> master_entity;
  int actions_count = 0;
  Ref<obj_time_spent> pzl_time_spent;

  /// A layer has finished an action. Each layer tells each action once.
  virtual void action_finished();
  bool finished() const { return finished_; }

 protected:
  void on_create() override;
  void on_global_press() override { tap(); }

  /// Lays the stage's layers from this depth backwards, each the next in front, and starts them; false, after
  /// sending the child back to town, when the stage has no clip that could ever end.
  bool start_clip(double front_depth);
  /// A layer of the kind that this controller plays.
  virtual Ref<ClipLayer> make_layer(double layer_depth);
  /// Covers the view, to be touched anywhere.
  void cover_view();
  /// Plays the next action when the leading layer rests. Every tap takes the hint hands away.
  void tap();
  bool resting() const;
  /// After a layer's report that does not end the clip: the idle loop, changed when the stage says so.
  void rest();
  /// Holds every layer on its finished picture. False when the clip was finished already.
  bool finish();
  /// The station's last stage ends the railway event in town, a frame later; the others ask the railway's router.
  bool at_last_stage();
  void leave_last_stage() { last_stage_timer.start(1); }
  void play_action_sound(int action);
  void stop_sounds();
  virtual void show_hint();
  virtual void speak_opening();

  Timer hint_timer{this, &ClipController::show_hint};
  Timer start_voice_timer{this, &ClipController::speak_opening};
  Timer last_stage_timer{this, &ClipController::end_in_town};

 private:
  void lay(double front_depth);
  void end_in_town();

  bool finished_ = false;
};

/// Every clip's controller answers to the design's name of the plain one, from which the others derive.
inline const KindFamily clip_controllers{typeid(ClipController), "obj_gbuild_controll"};

/// The plain clip, tapped through from its first action to its last.
class PlainClip final : public ClipController {
 public:
  static constexpr std::string_view known_as = "obj_gbuild_controll";
};

/// Picks the clip's controller as the room starts: the interactive one where the stage has episodes and they are
/// switched on, the demonstrating one on the station's first run, and the plain one otherwise.
class ClipControllerPicker final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_gbuild_controll_generator";

 private:
  void on_create() override;
};

}  // namespace wf::station
