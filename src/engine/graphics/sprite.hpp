#pragma once

#include <memory>
#include <utility>

#include "engine/math/geometry.hpp"

namespace wf {

struct SpriteData;

/// A handle to a picture, a strip of pictures or a skeleton. It turns empty when the sprite is freed; an empty
/// sprite draws nothing, has no size and never names another sprite.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::weak_ptr<SpriteData> data) : data_(std::move(data)) {}

  explicit operator bool() const { return !data_.expired(); }
  bool operator==(const Sprite& other) const { return data() == other.data(); }

  bool is_skeleton() const;
  int frame_count() const;
  /// Of one frame; for a skeleton, of its rest pose.
  Vec2 size() const;
  double width() const { return size().x; }
  double height() const { return size().y; }

  /// The point that stands on an instance's position, from the top-left corner. A skeleton's is always its root.
  Vec2 origin() const;
  void set_origin(Vec2 origin) const;
  /// The box of all pixels that are not transparent, about the origin.
  Rect opaque_box() const;

  std::shared_ptr<SpriteData> data() const { return data_.lock(); }

 private:
  std::weak_ptr<SpriteData> data_;
};

/// Owns a sprite and frees it when it goes: a rendered text, a frozen frame, a layer of dirt.
class OwnedSprite {
 public:
  OwnedSprite() = default;
  explicit OwnedSprite(std::shared_ptr<SpriteData> data) : data_(std::move(data)) {}
  OwnedSprite(OwnedSprite&&) = default;
  OwnedSprite& operator=(OwnedSprite&&) = default;

  explicit operator bool() const { return data_ != nullptr; }
  Sprite get() const { return Sprite(data_); }
  void reset() { data_.reset(); }

 private:
  std::shared_ptr<SpriteData> data_;
};

}  // namespace wf
