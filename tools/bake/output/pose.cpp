/*
 * Works out how a skeleton looks at one frame and draws it. The constructor applies the animation
 * to copies of the bones and slots, chains the bones' matrices and keeps one layer for each slot
 * that shows. bounds, under and render then work on those layers alone, apart from the parent
 * links that under follows. Layers point into the skeleton's pictures, so the skeleton must
 * outlive the pose and stay unchanged.
 */
#include "bake/output/pose.hpp"

#include <stdexcept>

#include "bake/image/canvas.hpp"

namespace wf::bake {
namespace {

// Gives a reference into `items` itself, not a copy; under relies on that to turn it into an
// index.
template <class Item>
const Item& named(const std::vector<Item>& items, const std::string& name, const std::string& kind) {
  const auto found = std::ranges::find(items, name, &Item::name);
  if (found != items.end()) return *found;
  std::string known;
  for (const Item& item : items) known += ' ' + item.name;
  throw std::runtime_error("no " + kind + " \"" + name + "\" among:" + known);
}

// Blends between the keys around the frame: from 0 at frame 10 to 50 at frame 20, frame 13 gives
// 50 * 3 / 10 = 15. Outside the keys the nearest one holds. An attachment is not blended but stays
// that of the earlier key. The track needs at least one key, and its keys must be sorted by frame.
Skeleton::Key key_at(const Skeleton::Track& track, int frame) {
  const auto next = std::ranges::upper_bound(track.keys, frame, {}, &Skeleton::Key::frame);
  if (next == track.keys.begin()) return *next;
  Skeleton::Key key = *(next - 1);
  if (next != track.keys.end())
    key.value += (next->value - key.value) * (frame - key.frame) / (next->frame - key.frame);
  return key;
}

// The worn skin goes first and the skeleton's first skin fills in what it lacks. Null means that
// neither has the attachment.
const Picture* picture_of(const Skeleton& skeleton, const Skeleton::Skin& skin, int slot, const std::string& name) {
  for (const auto* each : {&skin, &skeleton.skins.front()}) {
    for (const Skeleton::Attachment& attachment : each->attachments) {
      if (attachment.slot == slot && attachment.name == name) return &skeleton.pictures[attachment.picture];
    }
  }
  return nullptr;
}

}  // namespace

const Skeleton::Animation* find_animation(const Skeleton& skeleton, const std::string& name) {
  return name.empty() || name == "__setup" ? nullptr : &named(skeleton.animations, name, "animation");
}

Pose::Pose(const Skeleton& skeleton, const std::string& animation, int frame, const std::string& skin)
    : skeleton_(&skeleton) {
  auto bones = skeleton.bones;
  auto slots = skeleton.slots;
  if (const auto* playing = find_animation(skeleton, animation)) {
    for (const Skeleton::Track& track : playing->tracks) {
      const Skeleton::Key key = key_at(track, frame);
      // Movement and angle add to the rest pose and scale multiplies it, but alpha and attachment
      // replace it. A key without an attachment thus empties the slot.
      switch (track.channel) {
        using enum Skeleton::Channel;
        case x: bones[track.target].position.x += key.value; break;
        case y: bones[track.target].position.y += key.value; break;
        case angle: bones[track.target].angle += key.value; break;
        case scale_x: bones[track.target].scale.x *= key.value; break;
        case scale_y: bones[track.target].scale.y *= key.value; break;
        case alpha: slots[track.target].alpha = key.value; break;
        case attachment: slots[track.target].attachment = key.attachment; break;
      }
    }
  }

  std::vector<Matrix> placements;
  placements.reserve(bones.size());
  for (const Skeleton::Bone& bone : bones) {
    // A parent's matrix is read from the list being filled, so parents must come before their
    // children. Scale acts first, then the turn, then the move.
    placements.push_back((bone.parent ? placements[*bone.parent] : Matrix{}) * Matrix::moving(bone.position) *
                         Matrix::turning(bone.angle) * Matrix::scaling(bone.scale.x, bone.scale.y));
  }
  const Skeleton::Skin& worn = named(skeleton.skins, skin, "skin");
  for (int index = 0; index < std::ssize(slots); ++index) {
    const Skeleton::Slot& slot = slots[index];
    const Picture* picture = slot.attachment ? picture_of(skeleton, worn, index, *slot.attachment) : nullptr;
    if (picture && slot.alpha > 0) layers_.push_back({picture, placements[slot.bone], slot.alpha, slot.bone});
  }
}

Box Pose::bounds() const {
  Box box;
  for (const Layer& layer : layers_) box.add(layer.placement * layer.picture->box());
  return box;
}

Pose Pose::under(const std::string& bone) const {
  const auto& bones = skeleton_->bones;
  const int top = int(&named(bones, bone, "bone") - bones.data());
  // Climbs from a layer's bone towards the root, whose missing parent ends the loop.
  const auto hangs = [&](std::optional<int> each) {
    for (; each; each = bones[*each].parent) {
      if (*each == top) return true;
    }
    return false;
  };
  Pose part = *this;
  std::erase_if(part.layers_, [&](const Layer& layer) { return !hangs(layer.bone); });
  return part;
}

Picture Pose::render(const Box& box, double scale) const {
  if (box.empty()) return {};
  // A box with its corner at (-10, -20), 30 by 40, at scale 2 gives a frame of 60 by 80 and the
  // origin (20, 40).
  const Box frame = (Matrix::scaling(scale) * box).rounded_out();
  Picture picture{Image(int(frame.width()) * density, int(frame.height()) * density), frame.corner() * -1};
  // Read from right to left: scale up, shift the frame's corner to zero, then go to dense pixels.
  const Matrix view = Matrix::scaling(density) * Matrix::moving(picture.origin) * Matrix::scaling(scale);
  Canvas canvas(picture.image);
  for (const Layer& layer : layers_) canvas.draw(*layer.picture, view * layer.placement, layer.alpha);
  return picture;
}

}  // namespace wf::bake
