#include "hub/labels/numeral.hpp"

#include <string>

namespace wf::hub {
namespace {

constexpr int stamps = 6;
constexpr double boldness = 0.028;  // of the size

}  // namespace

void Numeral::set(World& world, int value) {
  if (value == value_) return;
  value_ = value;
  digits_ = world.graphics().render_text(std::to_string(value), {.size = font_.size});
  ink_ = digits_.get().opaque_box();
}

void Numeral::draw(Canvas& canvas, Vec2 centre, double scale, const Paint& paint) const {
  if (ink_.width() > font_.max_width) scale *= font_.max_width / ink_.width();
  // Stamped in a small ring, which makes the figures as chunky as the coins.
  for (int stamp = 0; stamp < stamps; ++stamp) {
    const Vec2 spread = polar(font_.size * boldness, 360.0 * stamp / stamps);
    canvas.draw(digits_.get(), centre + (spread - ink_.centre()) * scale,
                {.scale = both(scale), .tint = paint.colour, .alpha = paint.alpha});
  }
}

}  // namespace wf::hub
