#pragma once

#include <optional>
#include <string_view>

#include "core/sound/player.hpp"
#include "core/touch/touchable.hpp"
#include "games/wash/island/controller.hpp"

namespace wf::island_wash {

/// How a way of swaying to and fro goes: inside its band the value walks one way until it passes a limit, then back.
struct Sway {
  double low, high;             ///< the band
  double centre, centre_angle;  ///< where a value outside it is eased back to
  double out_step, out_limit;   ///< while `swaying_out` is set
  double out_angle;
  double back_step, back_limit;  ///< while it is clear
  double back_angle;
};

/// What makes one arm unlike the others: its pictures and sounds, its reach and the sway of its tool.
struct ArmTraits {
  struct Art {
    std::string_view path, cache;
  } skeleton;
  std::string_view bone;      ///< the tool's bone, moved by the finger's height
  bool bone_along_x = false;  ///< the bone moves along its parent's x, else along its y
  double rest_x;
  double min_x, max_x;
  double touch_top, touch_bottom;
  double banner_top, banner_margin;
  double value_top, value_bottom;  ///< the bone at the top of the finger's range and at its bottom
  double angle_top, angle_bottom;
  std::string_view working;   ///< at rest
  std::string_view spraying;  ///< held
  std::string_view plain_sound, over_sound;
  Sway sway;
  double held_goal;  ///< percent of the boat, held; shown by a hand it is always 90
};

/// A robot arm of the boat wash. It comes in from the right, and the child drags it: its x follows the finger and the
/// finger's height sets how far down, and turned how far, its tool reaches. When its work is done past its goal it
/// goes off to the right and brings the next.
class WashArm : public mtObj {
 public:
  static constexpr double demo_goal = 90;

  const ArmTraits& traits;
  bool amd = false;  ///< a hand shows the arm at work
  bool out = false;  ///< the goal is reached; it goes at its next rest
  bool leaving = false;
  int frames_past_goal = 0;  ///< frames since the goal
  bool show_hand = false;
  double alpha_hand = 0;
  bool swaying_out = false;  ///< the bone walks out; back while it is clear
  double bone_value = 0;     ///< the tool bone's working copy
  double bone_angle = 0;
  Vec2 start_move_pos, end_move_pos;  ///< of the demonstration: arm x and bone value
  double mdx = 0;
  int int_to_save_buffer = 0;

  /// The tool's bone in the room, and the direction in which it works.
  Vec2 tool_pos() const { return bone_pos(traits.bone); }
  /// How much higher than the boat's usual place the arm stands, with the boat: the heights at which the finger works
  /// it are as much higher.
  double raised_by() const { return BoatWash::boat_place.y - pos.y; }
  /// The finger's heights in the room, from the tool's top reach to its bottom one.
  double finger_top() const { return traits.touch_top - raised_by(); }
  double finger_bottom() const { return traits.touch_bottom - raised_by(); }
  /// Where the finger's height puts the bone, with the banner kept clear or not.
  double value_at(double finger_y, bool near_banner) const;
  double angle_at(double finger_y, bool near_banner) const;
  /// From 0 at the top of the finger's range to 1 at its bottom.
  double height_share(double finger_y, bool near_banner) const;
  bool ready() const { return mt_enable && !amd && !out; }

  /// Stands the arm as a finger at that place would, and points its tool; `near_banner` keeps it clear of a banner.
  void place(Vec2 finger, bool near_banner);
  /// Puts the tool's footprint where the arm now points it.
  virtual void aim() {}
  /// Whether the tool, as it was last aimed, works on that point of the boat.
  virtual bool covers(Vec2 point) const = 0;

 protected:
  WashArm(const ArmTraits& traits, Ref<BoatWash> wash) : traits(traits), wash(std::move(wash)) {}

  /// Where a demonstrating hand takes the foam and the water arms along the boat, and how fast.
  static constexpr double demo_x = 640;
  static constexpr double demo_x_step = 7;

  Ref<BoatWash> wash;
  Ref<obj_snd> move_snd, plain, over;
  std::optional<Placement> rest_bone;
  SystemPauseWatch system_pauses;

  // What each arm does in its own way.
  virtual void appeared() {}
  virtual void pressed() {}
  /// Every release by the child, before the goal or after it.
  virtual void let_go() {}
  virtual void released_early() {}
  /// The goal's release: the arm lets go and heads off.
  virtual void goal_released() {}
  /// Works on the boat for one frame. Whether it was over the boat.
  virtual bool spray() = 0;
  /// One frame of the demonstration, and whether its end is reached.
  virtual bool demo_step() = 0;
  virtual void demo_end() {}
  virtual void gone() = 0;
  /// The brush keeps humming while nobody works it.
  virtual bool plain_on_at_rest() const { return false; }
  virtual double goal() const { return amd ? demo_goal : traits.held_goal; }
  virtual bool saves_surface() const { return false; }

  void pose_bone();
  void restart_from_setup();
  void set_volumes(double plain_gain, double over_gain);
  void stop_sounds();
  void reach_goal_if(int progress);
  void release();
  void goal_release();
  void start_demonstration();
  bool working() const { return md || (amd && alpha_hand >= 1); }
  bool near_banner() const;

  void on_create() override;
  void on_animation_end() override;
  void on_press() override;
  void on_release() override { release(); }
  void on_room_start() override { release(); }
  void on_step() override;
  void on_end_step() override;
  void on_draw_end(Canvas& canvas) override;
  void on_destroy() override;
  void on_room_end() override;

 private:
  void sway();
  void draw_hand(Canvas& canvas) const;
};

}  // namespace wf::island_wash
