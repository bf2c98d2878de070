#include "games/common/stamp_layer.hpp"

namespace wf {

void StampLayer::cut_to(Canvas& canvas, const StampLayer& shape, std::span<const Vec2> shifts,
                        const std::optional<Rect>& within) {
  const auto into = canvas.target(surface_, corner_);
  const auto cut_all = [&] {
    const auto cut = canvas.blend(Blend::keep);
    for (const Vec2 shift : shifts) canvas.draw(shape.surface_, shape.corner_ + shift);
  };
  if (!within) return cut_all();
  const auto part = canvas.clip(*within);
  cut_all();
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
