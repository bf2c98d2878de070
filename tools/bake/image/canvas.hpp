#pragma once

#include <cairo.h>

#include "bake/image/image.hpp"

namespace wf::bake {

/// Cairo, drawing straight into an image.
class Canvas {
 public:
  explicit Canvas(Image& image);
  ~Canvas() { cairo_destroy(context_); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* context() const { return context_; }

  /// Chooses the paint, as 0xRRGGBB.
  void set_colour(std::uint32_t rgb, double alpha = 1);
  void fill(const Box& box, std::uint32_t rgb, double alpha = 1);
  /// `placement` maps the picture's 1x coordinates, from its origin, to the canvas's.
  void draw(const Picture& picture, const Matrix& placement, double alpha = 1);

 private:
  cairo_t* context_;
};

/// Throws std::runtime_error if the file is no PNG.
Image load_png(const std::string& file);

}  // namespace wf::bake
