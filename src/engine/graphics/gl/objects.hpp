#pragma once

#include <utility>

#include "engine/graphics/pictures/tally.hpp"
#include "platform/device/device.hpp"

namespace wf::gl {

enum class Kind { texture, buffer, framebuffer, sampler, shader, program };

void release(Kind kind, unsigned name);

/// Owns one object on the graphics card. One that never had any makes no GL call, and so needs no context.
template <Kind kind>
class Object {
 public:
  Object() = default;
  explicit Object(unsigned name) : name_(name) {}
  Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Object() {
    if (name_ != 0) release(kind, name_);
  }

  explicit operator bool() const { return name_ != 0; }
  unsigned name() const { return name_; }

 private:
  unsigned name_ = 0;
};

using Buffer = Object<Kind::buffer>;

/// Colours multiplied by their alpha, with the top row first.
class Texture : public Object<Kind::texture> {
 public:
  using Object::Object;

  PixelSize size;
  bool has_smaller_levels = false;
  Tally::Share counted;
};

}  // namespace wf::gl
