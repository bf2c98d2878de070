/*
 * Turns a skeleton and a moment, which is a skin, an animation and a frame, into a posture. The
 * joints start at their rest values, the animation's tracks move them, and alterations then
 * replace what they name; after that each bone is joined to its parent and each slot gives at most
 * one piece. Postures without alterations are worked out once and kept in known_postures, while
 * altered ones are computed on every call. local_pose takes the same first steps for a single
 * bone, so a change to their order must be made in both places.
 */
#include "engine/graphics/skeleton/skeleton.hpp"

#include "engine/graphics/skeleton/pieces.hpp"

namespace wf {
namespace {

/// The values that animations move, before they are put together.
struct Joints {
  struct Slot {
    // Looks into a string of the skeleton or the alterations, so it must not outlive them.
    std::string_view attachment;
    double alpha = 1;
  };

  std::vector<Placement> bones;
  std::vector<Slot> slots;
};

// Keys must be in rising order of frame. A key on the frame itself counts as passed: with keys at
// 0 and 10, frame 10 gives the end.
template <class Key>
auto first_key_after(const std::vector<Key>& keys, int frame) {
  return std::ranges::upper_bound(keys, frame, {}, &Key::frame);
}

// Holds the first value before the first key and the last one after the last key, and runs
// straight between them. Keys 0 at frame 0 and 5 at frame 10 give 2 at frame 4. The track needs at
// least one key.
double sample(const Skeleton::Track& track, int frame) {
  const auto next = first_key_after(track.keys, frame);
  if (next == track.keys.begin()) return next->value;
  const auto last = next - 1;
  if (next == track.keys.end()) return last->value;
  // The divisor is above zero, since last lies at or before the frame and next lies after it.
  return lerp(last->value, next->value, 1.0 * (frame - last->frame) / (next->frame - last->frame));
}

Joints at_rest(const Skeleton& skeleton) {
  Joints joints;
  joints.bones.reserve(skeleton.bones.size());
  joints.slots.reserve(skeleton.slots.size());
  for (const auto& bone : skeleton.bones) joints.bones.push_back(bone.rest);
  for (const auto& slot : skeleton.slots) joints.slots.push_back({slot.attachment, slot.alpha});
  return joints;
}

/// Moves a bone by a key's value, which adds to its rest pose or, for a scale, multiplies it.
void move_bone(Placement& bone, Skeleton::Channel channel, double value) {
  using enum Skeleton::Channel;
  switch (channel) {
    case x: bone.pos.x += value; break;
    case y: bone.pos.y += value; break;
    case angle: bone.angle += value; break;
    case scale_x: bone.scale.x *= value; break;
    case scale_y: bone.scale.y *= value; break;
    case alpha: break;
  }
}

// Bone tracks pile up on the rest pose, so two tracks for one channel both count; an alpha track
// replaces the slot's value instead.
void animate(Joints& joints, const Skeleton::Animation& animation, int frame) {
  for (const auto& track : animation.tracks) {
    const double value = sample(track, frame);
    if (track.channel == Skeleton::Channel::alpha) {
      joints.slots[track.target].alpha = value;
    } else {
      move_bone(joints.bones[track.target], track.channel, value);
    }
  }
  for (const auto& track : animation.attachment_tracks) {
    const auto next = first_key_after(track.keys, frame);
    // Attachments switch without blending. Before the first key that key's value already holds,
    // not the slot's own attachment.
    joints.slots[track.slot].attachment = (next == track.keys.begin() ? next : next - 1)->value;
  }
}

void override_bone(Placement& bone, const BoneOverride& values) {
  bone = {values.pos.value_or(bone.pos), values.scale.value_or(bone.scale), values.angle.value_or(bone.angle)};
}

void override_bones(Joints& joints, const std::map<int, BoneOverride>& overrides) {
  for (const auto& [index, values] : overrides) override_bone(joints.bones[index], values);
}

// Gives nothing for a slot that is invisible or whose attachment has no part in the skin or the
// default one.
std::optional<Posture::Piece> piece_in_slot(const Skeleton& skeleton, int skin, int slot, Joints::Slot state,
                                            const Transform& bone, const Alterations& alterations) {
  Posture::Piece piece{.transform = bone, .alpha = state.alpha};
  if (const auto colour = alterations.colours.find(slot); colour != alterations.colours.end()) {
    piece.tint = colour->second.tint;
    piece.alpha *= colour->second.alpha;
  }
  // Written as a negation so that a NaN is dropped too. The cap at 1 comes after the product: 0.5
  // times an altered 3 is 1.5, drawn as 1.
  if (!(piece.alpha > 0)) return std::nullopt;
  piece.alpha = std::min(piece.alpha, 1.0);

  if (const auto swap = alterations.attachments.find(slot); swap != alterations.attachments.end()) {
    if (const auto* guest = std::get_if<Sprite>(&swap->second)) {
      // A guest sprite stands directly on the bone, without the to_bone step that a part needs.
      piece.guest = *guest;
      return piece;
    }
    state.attachment = std::get<std::string>(swap->second);
  }
  const Skeleton::Part* part = skeleton.part(skin, slot, state.attachment);
  if (!part) return std::nullopt;
  piece.picture = &part->picture;
  piece.transform = bone * part->to_bone;
  return piece;
}

}  // namespace

const Skeleton::Part* Skeleton::part(int skin, int slot, std::string_view attachment) const {
  if (skins.empty() || attachment.empty()) return nullptr;
  // Skin 0 is the default, asked when the wanted skin lacks the attachment.
  for (const int index : {skin, 0}) {
    const auto& named = skins[index].parts[slot];
    if (const auto found = named.find(attachment); found != named.end()) return &parts[found->second];
  }
  return nullptr;
}

const Posture& Skeleton::posture(const Moment& moment) const {
  // Each skin has one row for the rest pose and one for each animation. With 3 animations, skin 1
  // and animation 2 give 1 * 4 + 3 = row 7.
  const std::size_t row = moment.skin * (animations.size() + 1) + (moment.animation ? *moment.animation + 1 : 0);
  if (known_postures.size() <= row) known_postures.resize(row + 1);
  auto& frames = known_postures[row];
  if (frames.empty()) frames.resize(frame_count(moment.animation));
  auto& known = frames[moment.frame];
  // The posture sits behind a pointer, so a reference handed out earlier survives when the table
  // grows. A kept posture does not follow later changes to the skeleton.
  if (!known) known = std::make_unique<Posture>(posture(moment, {}));
  return *known;
}

Placement Skeleton::local_pose(int bone, const Moment& moment, const Alterations& alterations) const {
  Placement pose = bones[bone].rest;
  if (moment.animation) {
    for (const auto& track : animations[*moment.animation].tracks) {
      if (track.channel == Channel::alpha || track.target != bone) continue;
      move_bone(pose, track.channel, sample(track, moment.frame));
    }
  }
  if (const auto changed = alterations.bones.find(bone); changed != alterations.bones.end()) {
    override_bone(pose, changed->second);
  }
  return pose;
}

Posture Skeleton::posture(const Moment& moment, const Alterations& alterations) const {
  Joints joints = at_rest(*this);
  if (moment.animation) animate(joints, animations[*moment.animation], moment.frame);
  // Comes after the animation so that an override wins over it.
  override_bones(joints, alterations.bones);

  Posture result;
  result.bones.reserve(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Transform own = Transform::of(joints.bones[i]);
    // Reads the parent's finished transform, so a parent must stand before its children in bones.
    result.bones.push_back(bones[i].parent ? result.bones[*bones[i].parent] * own : own);
  }
  result.pieces.reserve(slots.size());
  for (int i = 0; i < std::ssize(slots); ++i) {
    auto piece = piece_in_slot(*this, moment.skin, i, joints.slots[i], result.bones[slots[i].bone], alterations);
    if (piece) result.pieces.push_back(std::move(*piece));
  }
  result.box = box_of_pieces(result, {});
  return result;
}

}  // namespace wf
