/*
 * Wraps Cairo around the pixel memory of an Image, so that drawing changes the image itself
 * without a copy back. Surfaces made here borrow that memory: an image must stay alive, with its
 * pixels unmoved, while a canvas draws on it.
 */
#include "bake/image/canvas.hpp"

#include <stdexcept>
#include "platform/owned.hpp"

namespace wf::bake {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Cairo has no read-only surfaces, hence the cast.
Surface surface_over(const Image& image) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
  return Surface(
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
}

}  // namespace

// The temporary surface may go at once, because the context holds a reference of its own.
Canvas::Canvas(Image& image) : context_(cairo_create(surface_over(image).get())) {}

void Canvas::set_colour(std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(context_, (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

void Canvas::fill(const Box& box, std::uint32_t rgb, double alpha) {
  set_colour(rgb, alpha);
  cairo_rectangle(context_, box.left, box.top, box.width(), box.height());
  cairo_fill(context_);
}

void Canvas::draw(const Picture& picture, const Matrix& placement, double alpha) {
  constexpr double smallest_visible = 1e-3;
  // A matrix that flattens everything to nothing cannot be inverted and would put the context into
  // a lasting error state.
  if (picture.empty() || placement.magnification() < smallest_visible) return;
  // Read from the right: dense pixels become units, the origin moves to (0, 0), then the placement
  // applies. With density 2 and origin (10, 10), pixel (20, 20) lands where the placement puts (0,
  // 0).
  const Matrix m = placement * Matrix::moving(picture.origin * -1) * Matrix::scaling(1.0 / density);
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
  cairo_save(context_);
  cairo_transform(context_, &matrix);
  // Must follow the transform, as Cairo fixes a source's position by the matrix in force when it
  // is set.
  cairo_set_source_surface(context_, surface_over(picture.image).get(), 0, 0);
  cairo_paint_with_alpha(context_, alpha);
  cairo_restore(context_);
}

Image load_png(const std::string& file) {
  const Surface png(cairo_image_surface_create_from_png(file.c_str()));
  if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read " + file);
  Image image(cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()));
  // Painting into a fresh image turns whatever pixel format the PNG loaded as into ARGB32.
  const Canvas canvas(image);
  cairo_set_source_surface(canvas.context(), png.get(), 0, 0);
  cairo_paint(canvas.context());
  return image;
}

}  // namespace wf::bake
