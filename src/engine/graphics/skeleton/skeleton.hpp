#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/pictures/picture.hpp"
#include "engine/graphics/skeleton/posture.hpp"

namespace wf {

/// A jointed drawing and its animations, as docs/asset-formats.md describes them. Every index in it is in range.
struct Skeleton {
  struct Part {
    Picture picture;
    Transform to_bone;  ///< from the pixels of its page
  };
  struct Bone {
    std::string name;
    std::optional<int> parent;
    Placement rest;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    std::string attachment;  ///< empty for none
    double alpha = 1;
  };
  struct Skin {
    std::string name;
    std::vector<std::map<std::string, int, std::less<>>> parts;  ///< for each slot, by the attachment's name
  };
  struct Polygon {
    int bone = 0;
    std::vector<Vec2> points;
  };

  enum class Channel { x, y, angle, scale_x, scale_y, alpha };
  template <class Value>
  struct Key {
    int frame = 0;
    Value value;
  };
  struct Track {
    int target = 0;  ///< a slot for `alpha`, otherwise a bone
    Channel channel = Channel::x;
    std::vector<Key<double>> keys;
  };
  struct AttachmentTrack {
    int slot = 0;
    std::vector<Key<std::string>> keys;
  };
  struct Animation {
    std::string name;
    int frames = 1;
    std::vector<Track> tracks;
    std::vector<AttachmentTrack> attachment_tracks;
  };

  std::vector<Part> parts;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Skin> skins;
  std::vector<Polygon> polygons;
  std::vector<Animation> animations;

  /// The postures worked out so far, by skin and animation and then by frame: a town full of cars shares them.
  mutable std::vector<std::vector<std::unique_ptr<Posture>>> known_postures;

  std::optional<int> first_animation() const { return animations.empty() ? std::nullopt : std::optional(0); }
  int frame_count(std::optional<int> animation) const { return animation ? animations[*animation].frames : 1; }
  /// What that attachment of a slot is in the skin, or else in the default skin.
  const Part* part(int skin, int slot, std::string_view attachment) const;

  /// Lives as long as the skeleton.
  const Posture& posture(const Moment& moment) const;
  Posture posture(const Moment& moment, const Alterations& alterations) const;
  /// Where a bone stands in its parent's space at that moment.
  Placement local_pose(int bone, const Moment& moment, const Alterations& alterations) const;
};

/// The place of the first item of that name.
template <class Item>
std::optional<int> index_named(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  if (found == items.end()) return std::nullopt;
  return static_cast<int>(found - items.begin());
}

}  // namespace wf
