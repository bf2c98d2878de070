#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/colour.hpp"
#include "engine/graphics/sprite.hpp"

namespace wf {

struct Posture;

inline constexpr std::string_view rest_pose = "__setup";

/// Values that take the place of a bone's animated ones, in its parent's space.
struct BoneOverride {
  std::optional<Vec2> pos;
  std::optional<Vec2> scale;
  std::optional<double> angle;
};

/// A sprite in motion: which frame it shows and, for a skeleton, its animation and what has been changed on it.
/// Every instance has one; one can also stand alone, to draw or measure a pose. Unknown names are ignored.
class Figure {
 public:
  Figure();
  explicit Figure(Sprite sprite, std::string_view animation = {}, double frame = 0);
  Figure(const Figure& other);
  Figure& operator=(const Figure& other);
  ~Figure();

  const Sprite& sprite() const { return sprite_; }
  /// Another skeleton starts afresh on its first animation; a strip keeps the frame; the same sprite changes nothing.
  void set_sprite(Sprite sprite);

  /// The whole part is the frame shown. Setting it re-poses at once.
  double frame = 0;
  /// Times the sprite's own rate; negative runs backwards.
  double speed = 1;

  /// Of the strip, or of the current animation.
  int frame_count() const;
  /// Moves on by one frame of a room of that speed. True when the animation wrapped, which it never does at speed 0.
  bool advance(int room_speed);

  /// Starts the animation from its first frame. False, and no change, when the skeleton lacks it.
  bool play(std::string_view animation);
  /// Stops on the last frame of the current animation or strip.
  void hold_last_frame();
  /// Empty for a picture, and for a skeleton with nothing in it.
  std::string_view animation() const;
  bool has_animation(std::string_view animation) const;
  std::vector<std::string_view> animations() const;
  std::vector<std::string_view> bones() const;
  std::vector<std::string_view> slots() const;

  // These last across animations.
  void set_skin(std::string_view skin);
  void set_slot_colour(std::string_view slot, Colour tint, double alpha = 1);
  /// The tint set on the first slot of that name; none when none was set.
  std::optional<Colour> slot_colour(std::string_view slot) const;
  /// Shows the attachment of that name in the slot; the empty name shows nothing.
  void set_attachment(std::string_view slot, std::string_view attachment);
  /// Shows a picture in the slot, with its origin on the slot's bone.
  void set_attachment(std::string_view slot, Sprite picture);
  void reset_attachment(std::string_view slot);
  /// Replaces any earlier override of that bone.
  void override_bone(std::string_view bone, const BoneOverride& values);
  /// Drops the override of that bone, which the animation moves again.
  void release_bone(std::string_view bone);

  /// A bone in its parent's space, in the rest pose. None for a bone that the skeleton lacks.
  std::optional<Placement> bone_rest(std::string_view name) const;
  /// The same in the pose shown now: as the animation has moved it, and then overridden.
  std::optional<Placement> bone_local(std::string_view name) const;

  // Where things are when the figure stands at `placement`.
  std::optional<Placement> bone(std::string_view name, const Placement& placement = {}) const;
  std::vector<std::vector<Vec2>> polygons(const Placement& placement = {}) const;
  /// The box around what shows now: quick, and for a turned picture a little generous. None when nothing shows.
  std::optional<Rect> box(const Placement& placement = {}) const;
  /// The box around each piece that shows now, from the back; a picture's one box.
  std::vector<Rect> piece_boxes(const Placement& placement = {}) const;

  /// For the engine: where a skeleton's pieces are, until the figure next changes. Null for any other sprite.
  const Posture* posture() const;

 private:
  struct Pose;

  /// Null unless the sprite is a skeleton that is still there.
  Pose* pose() const;
  /// The index of that bone; none without a skeleton or such a bone.
  std::optional<int> bone_index(std::string_view name) const;

  Sprite sprite_;
  std::unique_ptr<Pose> pose_;
};

}  // namespace wf
