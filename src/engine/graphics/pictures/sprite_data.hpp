#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/graphics/mask.hpp"
#include "engine/graphics/pictures/picture.hpp"
#include "engine/graphics/pictures/tally.hpp"
#include "engine/graphics/skeleton/skeleton.hpp"

namespace wf {

inline constexpr double default_frame_rate = 30;

/// What a Sprite names: either frames or a skeleton.
struct SpriteData {
  static std::shared_ptr<SpriteData> of(std::vector<Picture> frames);
  static std::shared_ptr<SpriteData> of(Skeleton skeleton);

  Vec2 size;
  Vec2 origin;
  double frame_rate = default_frame_rate;
  std::vector<Picture> frames;
  std::unique_ptr<Skeleton> skeleton;

  /// By frame and threshold; a picture's are about its corner, so that they outlast a change of origin.
  std::map<std::pair<int, int>, Mask> masks;
  Tally::Share counted;

  const Picture& picture(double frame) const { return frames[shown_frame(frame, static_cast<int>(frames.size()))]; }

  /// Which of `count` looping frames shows when an animation has come to `frame`.
  static int shown_frame(double frame, int count) {
    frame += real_tolerance;
    if (frame >= 0 && frame < count) return static_cast<int>(frame);
    const double wrapped = wrap(frame, count);
    return wrapped >= 0 ? static_cast<int>(wrapped) : 0;
  }
};

}  // namespace wf
