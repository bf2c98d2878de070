#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/graphics/figure.hpp"
#include "engine/graphics/pictures/picture.hpp"
#include "engine/math/transform.hpp"

namespace wf {

/// One frame of one animation, in one skin.
struct Moment {
  std::optional<int> animation;  ///< none for the rest pose
  int frame = 0;
  int skin = 0;

  bool operator==(const Moment&) const = default;
};

/// What the game has changed on one figure, by the index of the bone or slot.
struct Alterations {
  struct SlotColour {
    Colour tint;
    double alpha = 1;
  };

  std::map<int, BoneOverride> bones;
  std::map<int, SlotColour> colours;
  std::map<int, std::variant<std::string, Sprite>> attachments;

  bool empty() const { return bones.empty() && colours.empty() && attachments.empty(); }
};

/// Where everything of a skeleton is at one moment, about its root.
struct Posture {
  struct Piece {
    const Picture* picture = nullptr;  ///< the skeleton's own, or else...
    Sprite guest;                      ///< ...one that the game has put in the slot, and may free at any time
    Transform transform;
    Colour tint;
    double alpha = 1;
  };

  std::vector<Transform> bones;
  std::vector<Piece> pieces;  ///< those that show, from the back
  std::optional<Rect> box;
};

}  // namespace wf
