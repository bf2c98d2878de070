/*
 * Plays and poses one sprite on behalf of its owner: it keeps the frame and speed, and for a
 * skeleton also a Pose with the animation, the skin and the changes made to bones and slots.
 * Methods reach the Pose through pose(), which gives null for strips and for sprites that are
 * gone, so skeleton calls then do nothing or return empty results. Changes go through alter(),
 * which drops the remembered posture, and posture() works it out again when next asked. Boxes,
 * bones and polygons are derived from that posture and the placement given.
 */
#include "engine/graphics/figure.hpp"

#include <utility>

#include "engine/graphics/skeleton/pieces.hpp"

namespace wf {
namespace {

// The views point into the items' own strings, so they are good only while the skeleton lives.
template <class Item>
std::vector<std::string_view> names_of(const std::vector<Item>& items) {
  std::vector<std::string_view> names;
  names.reserve(items.size());
  for (const Item& item : items) names.push_back(item.name);
  return names;
}

}  // namespace

/// What a figure has beyond its frame when its sprite is a skeleton.
struct Figure::Pose {
  const Skeleton* skeleton = nullptr;  // the sprite's, and only good while that lives
  std::optional<int> animation;
  int skin = 0;
  Alterations alterations;

  // An altered figure cannot share the skeleton's postures, and remembers its last one.
  std::optional<Moment> posed_at;
  // Valid only while posed_at holds the moment asked for.
  Posture altered;

  /// What shows when the figure has come to that frame.
  Moment at(double frame) const {
    // Any frame is wrapped into the animation's length, so 12.4 of 10 frames shows frame 2.
    return {animation, SpriteData::shown_frame(frame, skeleton->frame_count(animation)), skin};
  }

  // Forgets the remembered posture before handing out the changes, so go through here for each
  // write; a direct write would leave posture() returning the old one.
  Alterations& alter() {
    posed_at.reset();
    return alterations;
  }

  // Names need not be unique, so the search goes on after a match and calls `change` for each slot
  // of that name.
  template <class Change>
  void for_slots(std::string_view name, Change change) {
    for (int slot = 0; slot < std::ssize(skeleton->slots); ++slot) {
      if (skeleton->slots[slot].name == name) change(slot);
    }
  }
};

Figure::Figure() = default;

Figure::Figure(Sprite sprite, std::string_view animation, double frame) {
  set_sprite(std::move(sprite));
  play(animation);
  // This comes last, since both calls above may set the frame to 0.
  this->frame = frame;
}

Figure::Figure(const Figure& other) { *this = other; }

Figure& Figure::operator=(const Figure& other) {
  if (this == &other) return *this;
  frame = other.frame;
  speed = other.speed;
  sprite_ = other.sprite_;
  // The copy gets a Pose of its own, so later changes to one figure do not show on the other. The
  // skeleton itself stays shared.
  pose_ = other.pose_ ? std::make_unique<Pose>(*other.pose_) : nullptr;
  return *this;
}

Figure::~Figure() = default;

// The Pose holds a bare pointer into the sprite's data, so it is withheld once the sprite no
// longer tests true.
Figure::Pose* Figure::pose() const { return pose_ && sprite_ ? pose_.get() : nullptr; }

void Figure::set_sprite(Sprite sprite) {
  // Setting the same sprite again keeps the animation, frame and changes. Another one drops the
  // Pose, and the frame goes back to 0 only if the new sprite is a skeleton.
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  pose_.reset();
  if (const auto data = sprite_.data(); data && data->skeleton) {
    pose_ = std::make_unique<Pose>(Pose{data->skeleton.get(), data->skeleton->first_animation()});
    frame = 0;
  }
}

int Figure::frame_count() const {
  return pose() ? pose_->skeleton->frame_count(pose_->animation) : sprite_.frame_count();
}

// Moves on by one step of the room and returns true only if that step passed an end, forwards or
// backwards. At speed 1, a rate of 30 and a room speed of 60, each call adds 0.5; with 10 frames,
// 9.5 becomes 10, which wraps to 0 and returns true. At speed -1, 0 becomes -0.5 and wraps to 9.5.
bool Figure::advance(int room_speed) {
  if (speed == 0) return false;
  int count = 0;
  double rate = default_frame_rate;
  if (pose()) {
    // Without bones nothing is played, and so no end is ever reported.
    if (pose_->skeleton->bones.empty()) return false;
    count = pose_->skeleton->frame_count(pose_->animation);
  } else {
    const auto strip = sprite_.data();
    if (!strip || strip->frames.size() == 1 || strip->frame_rate == 0) return false;
    count = static_cast<int>(strip->frames.size());
    rate = strip->frame_rate;
  }

  frame += speed * rate / room_speed;
  if (at_least(frame, 0) && !at_least(frame, count)) return false;
  // The tolerance can round a frame just short of the end up to a full turn, which leaves a tiny
  // negative number; max makes that 0.
  frame = std::max(0.0, frame - count * std::floor((frame + real_tolerance) / count));
  return true;
}

bool Figure::play(std::string_view animation) {
  if (!has_animation(animation)) return false;
  // For the rest pose the lookup finds no animation of that name, and none is just how a Moment
  // marks the rest pose.
  pose_->animation = index_named(pose_->skeleton->animations, animation);
  frame = 0;
  return true;
}

void Figure::hold_last_frame() {
  frame = std::max(0, frame_count() - 1);
  speed = 0;
}

std::string_view Figure::animation() const {
  if (!pose() || pose_->skeleton->bones.empty()) return {};
  return pose_->animation ? std::string_view(pose_->skeleton->animations[*pose_->animation].name) : rest_pose;
}

bool Figure::has_animation(std::string_view animation) const {
  return pose() && (animation == rest_pose || index_named(pose_->skeleton->animations, animation));
}

std::vector<std::string_view> Figure::animations() const {
  return pose() ? names_of(pose_->skeleton->animations) : std::vector<std::string_view>{};
}

std::vector<std::string_view> Figure::bones() const {
  return pose() ? names_of(pose_->skeleton->bones) : std::vector<std::string_view>{};
}

std::vector<std::string_view> Figure::slots() const {
  return pose() ? names_of(pose_->skeleton->slots) : std::vector<std::string_view>{};
}

void Figure::set_skin(std::string_view skin) {
  // An unknown name keeps the current skin. The remembered posture need not be dropped, as the
  // skin is part of the Moment it is compared by.
  if (pose()) pose_->skin = index_named(pose_->skeleton->skins, skin).value_or(pose_->skin);
}

void Figure::set_slot_colour(std::string_view slot, Colour tint, double alpha) {
  if (pose()) pose_->for_slots(slot, [&](int index) { pose_->alter().colours[index] = {tint, alpha}; });
}

std::optional<Colour> Figure::slot_colour(std::string_view slot) const {
  std::optional<Colour> tint;
  if (pose()) {
    pose_->for_slots(slot, [&](int index) {
      const auto set = pose_->alterations.colours.find(index);
      // The first slot of that name with a colour set on it wins; a slot that was never recoloured
      // gives nothing, not its own colour.
      if (!tint && set != pose_->alterations.colours.end()) tint = set->second.tint;
    });
  }
  return tint;
}

void Figure::set_attachment(std::string_view slot, std::string_view attachment) {
  if (!pose()) return;
  // An empty name is taken unchecked. Any other must belong to such a slot in at least one skin,
  // not necessarily the current one, or the call changes nothing.
  bool known = attachment.empty();
  pose_->for_slots(slot, [&](int index) {
    for (const auto& skin : pose_->skeleton->skins) known = known || skin.parts[index].contains(attachment);
  });
  if (known) pose_->for_slots(slot, [&](int index) { pose_->alter().attachments[index] = std::string(attachment); });
}

void Figure::set_attachment(std::string_view slot, Sprite picture) {
  if (!pose() || picture.is_skeleton()) return;
  // Of the slots that share the name, the first shows the picture and the others nothing.
  pose_->for_slots(slot, [&](int index) { pose_->alter().attachments[index] = std::exchange(picture, {}); });
}

void Figure::reset_attachment(std::string_view slot) {
  if (pose()) pose_->for_slots(slot, [&](int index) { pose_->alter().attachments.erase(index); });
}

void Figure::override_bone(std::string_view bone, const BoneOverride& values) {
  if (const auto index = bone_index(bone)) pose_->alter().bones[*index] = values;
}

void Figure::release_bone(std::string_view bone) {
  // The check keeps the remembered posture when there is no override to remove.
  if (const auto index = bone_index(bone); index && pose_->alterations.bones.contains(*index)) {
    pose_->alter().bones.erase(*index);
  }
}

std::optional<int> Figure::bone_index(std::string_view name) const {
  return pose() ? index_named(pose_->skeleton->bones, name) : std::nullopt;
}

std::optional<Placement> Figure::bone_rest(std::string_view name) const {
  const auto index = bone_index(name);
  return index ? std::optional(pose_->skeleton->bones[*index].rest) : std::nullopt;
}

std::optional<Placement> Figure::bone_local(std::string_view name) const {
  const auto index = bone_index(name);
  return index ? std::optional(pose_->skeleton->local_pose(*index, pose_->at(frame), pose_->alterations))
               : std::nullopt;
}

// Unaltered figures use the skeleton's own posture for the moment. An altered one is worked out
// again only after a change or when the moment differs, so several calls within one frame cost one
// calculation. The next such calculation overwrites what the returned pointer shows.
const Posture* Figure::posture() const {
  if (!pose()) return nullptr;
  const Skeleton& skeleton = *pose_->skeleton;
  const Moment now = pose_->at(frame);
  if (pose_->alterations.empty()) return &skeleton.posture(now);
  if (pose_->posed_at != now) {
    pose_->altered = skeleton.posture(now, pose_->alterations);
    pose_->posed_at = now;
  }
  return &pose_->altered;
}

std::optional<Placement> Figure::bone(std::string_view name, const Placement& placement) const {
  const auto index = bone_index(name);
  if (!index) return std::nullopt;
  const Transform bone = Transform::of(placement) * posture()->bones[*index];
  const double width = length(bone.x_axis);
  // Dividing the cross product by the width gives the height at right angles to the x axis, with
  // its sign: axes (2, 0) and (0, 3) give 6 / 2 = 3, and (0, -3) gives -3 for a mirrored bone. At
  // zero width there is nothing to divide by, so the length of the y axis serves.
  const double height = width > 0 ? cross(bone.x_axis, bone.y_axis) / width : length(bone.y_axis);
  // The y component is negated because y grows downwards while angles grow anticlockwise: an x
  // axis of (0, -1) is 90 degrees.
  return Placement{bone.pos, {width, height}, to_degrees(std::atan2(-bone.x_axis.y, bone.x_axis.x))};
}

std::vector<std::vector<Vec2>> Figure::polygons(const Placement& placement) const {
  if (!pose()) return {};
  std::vector<std::vector<Vec2>> placed;
  for (const auto& polygon : pose_->skeleton->polygons) {
    const Transform bone = Transform::of(placement) * posture()->bones[polygon.bone];
    for (Vec2& point : placed.emplace_back(polygon.points)) point = bone(point);
  }
  return placed;
}

std::optional<Rect> Figure::box(const Placement& placement) const {
  const Transform root = Transform::of(placement);
  if (const Posture* now = posture()) {
    if (!now->box) return std::nullopt;
    // The ready box is enough for an upright root. Otherwise the box is built from the pieces,
    // since turning a box and boxing it again would add empty corners.
    return root.upright() ? root(*now->box) : box_of_pieces(*now, root);
  }
  const auto strip = sprite_.data();
  if (!strip) return std::nullopt;
  const auto& ink = strip->picture(frame).ink;
  if (!ink) return std::nullopt;
  // Ink counts from the frame's corner; with the origin at (20, 30), ink starting at (5, 10)
  // starts at (-15, -20) before placing.
  return root(ink->moved(-strip->origin));
}

std::vector<Rect> Figure::piece_boxes(const Placement& placement) const {
  std::vector<Rect> boxes;
  if (const Posture* now = posture()) {
    visit_pieces(*now, Transform::of(placement), [&](const Picture& picture, const Transform& transform, const auto&) {
      // Pieces without ink are left out, so the list can be shorter than the posture's pieces, or
      // empty.
      if (picture.ink) boxes.push_back(transform(*picture.ink));
    });
  } else if (const auto whole = box(placement)) {
    boxes.push_back(*whole);
  }
  return boxes;
}

}  // namespace wf
