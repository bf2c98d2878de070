#pragma once

#include <memory>
#include <utility>

#include "engine/math/geometry.hpp"

namespace wf {

struct SurfaceData;

/// An off-screen picture to draw into. It lives on the graphics card, so game logic cannot read it. Its size is in
/// room units; on a dense screen it has more pixels than that.
class Surface {
 public:
  Surface() = default;
  explicit Surface(std::shared_ptr<SurfaceData> data) : data_(std::move(data)) {}
  Surface(Surface&&) = default;
  Surface& operator=(Surface&&) = default;

  explicit operator bool() const { return data_ != nullptr; }
  Vec2 size() const;
  void reset() { data_.reset(); }

  const std::shared_ptr<SurfaceData>& data() const { return data_; }

 private:
  std::shared_ptr<SurfaceData> data_;
};

}  // namespace wf
