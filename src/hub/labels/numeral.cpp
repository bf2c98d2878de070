#include "hub/labels/numeral.hpp"

#include <string>

namespace wf::hub {

void Numeral::set(World& world, int value) {
  if (value == value_) return;
  value_ = value;
  digits_ = world.graphics().render_text(std::to_string(value), {.size = font_.size});
}

void Numeral::draw(Canvas& canvas, Vec2 centre, double scale, const Paint& paint) const {
  const Sprite digits = digits_.get();
  const Rect ink = digits.opaque_box();
  if (ink.width() > font_.max_width) scale *= font_.max_width / ink.width();
  canvas.draw(digits, centre - ink.centre() * scale, {.scale = both(scale), .tint = paint.colour, .alpha = paint.alpha});
}

}  // namespace wf::hub
