#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/pictures/picture.hpp"
#include "engine/math/transform.hpp"

namespace wf {

/// The alpha that the graphics card would give when drawing pictures onto a clear surface, worked out without it.
class Coverage {
 public:
  /// One cell for each pixel of `area`, or fewer and larger cells if it is vast. It must be finite.
  explicit Coverage(const Rect& area);

  void draw(const Picture& picture, const Transform& transform, double alpha);

  const Rect& area() const { return area_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int at(int column, int row) const { return alpha_[static_cast<std::size_t>(row) * columns_ + column]; }

 private:
  Rect area_;
  int columns_;
  int rows_;
  std::vector<std::uint8_t> alpha_;
};

}  // namespace wf
