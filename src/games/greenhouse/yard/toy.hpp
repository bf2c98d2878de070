#pragma once

#include <string>
#include <vector>

#include "core/touch/touchable.hpp"
#include "games/greenhouse/profile/profile.hpp"
#include "games/greenhouse/yard/kinds.hpp"

namespace wf::greenhouse {

class obj_g4_control;
class obj_interactive_drag;

inline constexpr Vec2 site_size{3000, ref_height};
/// Where a toy is made when nothing says where it belongs.
inline constexpr Vec2 fallback_spot{site_size.x / 2, site_size.y};

// Depths, from the back: fixed toys, then the items that can be carried, then what is in the child's hand.
inline constexpr double rearmost_fixed_depth = -2;
inline constexpr double foremost_fixed_depth = -10;
inline constexpr double rearmost_item_depth = -11;
inline constexpr double held_limit = -10000;
inline constexpr double hand_depth = -15000;

/// Anything in the yard. A tap switches it between an "off" and an "on" pose, if its skeleton has them.
///
/// A skeleton's first bounding polygon is the toy's footprint, and its second the part that can be touched.
/// A kind that replaces one of the handlers calls it too, unless it says why not.
class obj_interactive : public mtObj {
 public:
  static constexpr int off = 0;  ///< or empty, closed, free
  static constexpr int on = 1;   ///< or full, open, at home

  int state = off;

  /// Takes its place and state from the profile, right after it is made.
  virtual void restore(const Record& record);
  /// An item was dropped on it. True when it takes the item, and with that decides what becomes of it.
  virtual bool on_action(obj_interactive_drag& /*item*/) { return false; }
  /// A building stage is about to begin where it stands.
  virtual void make_way() {}
  virtual bool meets(const Shape& other) const { return shape().overlaps(other); }

  std::string_view kind() const { return listed ? listed->name : ""; }
  bool is(Trait trait) const { return listed && listed->has(trait); }
  bool held() const { return depth < held_limit; }
  bool playing(std::string_view animation) const { return figure.animation() == animation; }
  /// From its origin down to the bottom of its mask.
  double reach() const { return std::abs(box().bottom - pos.y); }
  /// Whether an item whose origin is there counts as dropped on it.
  bool catches(Vec2 point) const;
  /// The other toys that it would overlap, standing there.
  std::vector<obj_interactive*> check_collision(Vec2 place) const;
  /// Whether it will overlap no other toy at the end of the animation that it has just begun.
  bool has_room_to_finish();

  /// Takes on a state, saves it and shows its pose.
  void settle(int new_state);
  void save_position() const;
  void save_depth() const;

 protected:
  /// `art` is a skeleton's name or a picture's file, in the yard's folder. `tap_snd` is heard at every tap.
  explicit obj_interactive(std::string_view art = {}, std::string_view tap_snd = {}) : art(art), tap_snd(tap_snd) {}

  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw(Canvas& canvas) override;

  /// Its first frame, when every toy has been made and restored.
  virtual void on_first_frame() { show_pose(); }
  virtual void show_pose() { figure.play(poses.at(state)); }
  /// Pressed and let go without having moved.
  virtual void on_tap();
  /// Makes its mask of the pixels that it shows now, inside its footprint.
  virtual void calculate_collison_mask();

  /// Lets a new pose show before the mask is cut from it.
  void renew_mask_soon() { mask_timer.start(2); }
  /// The mask that it has is to stay.
  void keep_mask() { mask_timer.stop(); }
  /// Begins to switch to the other pose. False while it is not at rest in one.
  bool toggle();
  std::optional<Rect> footprint(const Placement& placement) const;
  /// Goes to the finger, and scrolls the camera near the edges of the view.
  void process_dragging(bool keep_in_view);
  Ref<obj_g4_control> site() const;
  /// Wobbles like a jelly for a moment, by that share of its size. Only its picture does, and not its mask.
  void jiggle(double share);
  /// Its scale as it is drawn now.
  Vec2 jiggled_scale() const;
  /// Ends the press. False when there was none.
  bool end_press();

  std::vector<std::string_view> poses{"idle_off", "idle_on"};  ///< by state
  /// How far below its foot a picture without a skeleton still takes what is let go on it, as a touch area would.
  double drop_reach = 0;
  bool is_click = false;  ///< the last release was a tap
  Vec2 last_pos;          ///< when it was last picked up
  double last_depth = 0;

 private:
  void carry_for_placement();
  void on_key(Key key) override;

  std::string_view art;
  std::string_view tap_snd;
  const ToyKind* listed = nullptr;
  Vec2 md_offset;
  double hold_timer = 0;  // seconds pressed, in the placement mode
  bool is_hold = false;
  double jiggle_share = 0;

  Timer jiggling{this};
  Timer pose_timer{this, &obj_interactive::on_first_frame};
  Timer mask_timer{this, &obj_interactive::calculate_collison_mask};
};

/// A fixed toy that has nothing to switch. It answers a tap all the same, with a wobble and a sound.
class Fixture : public obj_interactive {
 protected:
  Fixture(std::string_view art, std::string_view knock_snd) : obj_interactive(art), knock_snd(knock_snd) {}

  void on_press() override;
  void on_tap() override;

 private:
  std::string_view knock_snd;
  double camera_x_at_press = 0;
};

/// A skeleton by its name, or a picture by its file, from the yard's folder.
Sprite yard_art(World& world, std::string_view art);
/// The same for a picture that stands on the middle of its bottom edge.
Sprite standing_art(World& world, std::string_view art);

constexpr bool strictly_inside(const Rect& box, Vec2 point) {
  return box.left < point.x && point.x < box.right && box.top < point.y && point.y < box.bottom;
}

/// The ids of those that are still there, for a record.
template <class Toy>
std::vector<std::int64_t> ids_of(const std::vector<Ref<Toy>>& toys) {
  std::vector<std::int64_t> ids;
  for (const Ref<Toy>& toy : toys) {
    if (toy) ids.push_back(static_cast<std::int64_t>(toy->id()));
  }
  return ids;
}

}  // namespace wf::greenhouse
