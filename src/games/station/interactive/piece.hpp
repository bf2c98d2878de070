#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/hints/scripted_hand.hpp"
#include "core/touch/touchable.hpp"

/// The drag-piece episode: the child drags a piece from where it lies into a circle about its place. While it is
/// held, the part of the scene that it stands for is hidden, so that the part seems to go with the finger. It is
/// placed as soon as it is inside the circle; let go anywhere else, it goes back.
namespace wf::station {

class EpisodeLayer;

class ScenePiece final : public mtObj {
 public:
  static constexpr std::string_view known_as = "obj_puzzle_el_gbuild";

  Vec2 draw_image_scale{1, 1};             ///< its touch area grows a little, its picture does not
  Vec2 md_offset;                          ///< from the finger to the piece
  bool is_anim = false;                    ///< a skeleton rather than a picture
  bool visibly_only_md = false;            ///< a skeleton seen only while held
  Ref<obj_hand_tr> instance_what_move_me;  ///< the light tutor's hand that carries it
  Vec2 finish_xy{-1000, -1000};
  double radius_finish = 100;
  bool glows = true;  ///< it glows while at rest
  double glow_alpha = 0;

  /// The slot of the scene that it stands for: hidden while held.
  std::optional<std::string> disable_slot_in_anim_interactive;
  /// A bone of a layer of the scene that is hidden while it is held, and its scale at rest.
  std::optional<std::string> disable_bone_in_anim_interactive;
  Ref<EpisodeLayer> disable_bone_in_anim_interactive_ins_id;
  Vec2 disable_bone_in_anim_interactive_def_scales{1, 1};
  /// What its removal changes in the scene: a slot shown, slots hidden, and bones of one layer shrunk to nothing.
  std::optional<std::string> de_activate_slot_in_anim_interactive;
  std::vector<std::string> de_deactivate_slots_in_anim_interactive;
  std::vector<std::string> de_deactivate_bones;
  Ref<EpisodeLayer> de_deactivate_bones_ins_id;

  Timer hint_timer{this, &ScenePiece::give_hint};
  Timer tutor_timer{this, &ScenePiece::tutor};

  /// The piece is in its place: it goes, and the last piece ends the episode.
  void place();

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_key(Key key) override;
  void on_press() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;

  void follow_hand();
  void follow_finger();
  bool in_place() const;
  void go_home();
  void show_slot(bool shown);
  void show_bone(bool shown);
  void give_hint();
  void tutor();
  /// Runs a part of its step; a failure there is reported, and counts the stage as done.
  template <class Part>
  void guarded(std::string_view event, Part part);

  bool carried = false;  ///< by the light tutor's hand, for as long as the hand is there
  bool gave_up = false;  ///< a failure has moved the railway on; the piece does nothing more
  Timer grow_timer{this, [this] { scale = scale * 1.1; }};
};

}  // namespace wf::station
