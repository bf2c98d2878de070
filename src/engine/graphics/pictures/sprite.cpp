/*
 * Builds the shared data behind a sprite, from a strip of frames or from a skeleton, and answers
 * questions about it. Each query asks data() afresh and falls back to false, zero or an empty box
 * when that gives null, so a sprite without data can still be queried.
 */
#include "engine/graphics/sprite.hpp"

#include "engine/graphics/pictures/sprite_data.hpp"

namespace wf {

// The list must hold at least one frame, as the first sets the size. The origin starts at the
// middle: 40 by 60 gives (20, 30).
std::shared_ptr<SpriteData> SpriteData::of(std::vector<Picture> frames) {
  auto sprite = std::make_shared<SpriteData>();
  sprite->size = frames.front().area.size();
  sprite->origin = sprite->size / 2;
  sprite->frames = std::move(frames);
  return sprite;
}

std::shared_ptr<SpriteData> SpriteData::of(Skeleton skeleton) {
  auto sprite = std::make_shared<SpriteData>();
  sprite->skeleton = std::make_unique<Skeleton>(std::move(skeleton));
  const Rect box = sprite->skeleton->posture({}).box.value_or(Rect{});
  sprite->size = box.size();
  // A rest box from (-20, -50) gives the origin (20, 50).
  sprite->origin = -box.top_left();
  return sprite;
}

bool Sprite::is_skeleton() const {
  const auto sprite = data();
  return sprite && sprite->skeleton;
}

int Sprite::frame_count() const {
  const auto sprite = data();
  if (!sprite) return 0;
  return sprite->skeleton ? sprite->skeleton->frame_count(sprite->skeleton->first_animation())
                          : static_cast<int>(sprite->frames.size());
}

Vec2 Sprite::size() const {
  const auto sprite = data();
  return sprite ? sprite->size : Vec2{};
}

Vec2 Sprite::origin() const {
  const auto sprite = data();
  return sprite ? sprite->origin : Vec2{};
}

void Sprite::set_origin(Vec2 origin) const {
  if (const auto sprite = data(); sprite && !sprite->skeleton) sprite->origin = origin;
}

Rect Sprite::opaque_box() const {
  const auto sprite = data();
  if (!sprite) return {};
  if (sprite->skeleton) return Rect::at(-sprite->origin, sprite->size);
  std::optional<Rect> box;
  for (const Picture& frame : sprite->frames) {
    if (frame.ink) box = frame.ink->joined(box.value_or(*frame.ink));
  }
  // Ink is measured from the frame's corner, so the joined box is moved to lie about the origin.
  return box ? box->moved(-sprite->origin) : Rect{};
}

}  // namespace wf
