#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/image/image.hpp"

namespace wf::bake {

/// A skeleton as docs/asset-formats.md describes it, before its pictures are packed.
struct Skeleton {
  struct Bone {
    std::string name;
    std::optional<int> parent;
    Point position;
    double angle = 0;
    Point scale{1, 1};
  };
  struct Slot {
    std::string name;
    int bone = 0;
    std::optional<std::string> attachment;
    double alpha = 1;
  };
  struct Attachment {
    int slot = 0;
    std::string name;
    int picture = 0;
  };
  struct Skin {
    std::string name;
    std::vector<Attachment> attachments;
  };
  struct Polygon {
    std::string name;
    int bone = 0;
    std::vector<Point> points;
  };

  enum class Channel { x, y, angle, scale_x, scale_y, alpha, attachment };
  struct Key {
    int frame = 0;
    double value = 0;
    std::optional<std::string> attachment;
  };
  struct Track {
    int target = 0;  ///< A slot for alpha and attachment, otherwise a bone.
    Channel channel = Channel::x;
    std::vector<Key> keys;
  };
  struct Animation {
    std::string name;
    int frames = 1;
    std::vector<Track> tracks;
  };

  std::vector<Picture> pictures;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Skin> skins;  ///< The first is "default".
  std::vector<Polygon> polygons;
  std::vector<Animation> animations;
};

/// The channels' names in files, in the order of the enumeration.
inline constexpr const char* channel_names[] = {"x", "y", "angle", "scale_x", "scale_y", "alpha", "attachment"};

}  // namespace wf::bake
