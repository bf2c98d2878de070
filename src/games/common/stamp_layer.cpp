#include "games/common/stamp_layer.hpp"

namespace wf {

void StampLayer::cut_to(Canvas& canvas, const StampLayer& shape, std::span<const Vec2> shifts) {
  const auto into = canvas.target(surface_, corner_);
  const auto cut = canvas.blend(Blend::keep);
  for (const Vec2 shift : shifts) canvas.draw(shape.surface_, shape.corner_ + shift);
}

void StampLayer::stamp(Canvas& canvas, const Rect& ellipse, double strength) {
  const auto into = canvas.target(surface_, corner_);
  {
    const auto rub_out = canvas.blend(Blend::erase);
    canvas.fill_ellipse(ellipse, {});
  }
  canvas.fill_ellipse(ellipse, {.alpha = strength});
}

}  // namespace wf
