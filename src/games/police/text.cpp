/*
 * Keeps a text as a ready sprite and draws it over faded copies of itself, which make its outline.
 * Until set has been called, draw does nothing.
 */
#include "games/police/text.hpp"

#include <array>

namespace wf::police {

void OutlinedText::set(World& world, std::string text, double size) {
  if (letters_ && text == text_ && size == size_) return;
  text_ = std::move(text);
  size_ = size;
  letters_ = world.graphics().render_text(text_, {.size = size});
}

void OutlinedText::draw(Canvas& canvas, Vec2 centre, int border, Colour colour, Colour outline, double alpha) const {
  if (!letters_) return;
  const Sprite letters = letters_.get();
  const Vec2 at = centre - letters.opaque_box().centre();
  constexpr std::array<Vec2, 8> around{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
  for (int i = 1; i <= border; ++i) {
    // With alpha 1 and a border of 2, the inner ring gets 0.75 and the outer 0.5. A border of 0
    // skips the loop, and so the division.
    const double faint = alpha * 0.5 + 0.5 * (1 - static_cast<double>(i) / border);
    for (const Vec2 side : around) canvas.draw(letters, at + side * i, {.tint = outline, .alpha = faint});
  }
  canvas.draw(letters, at, {.tint = colour, .alpha = alpha});
}

}  // namespace wf::police
