/*
 * Draws a rim by painting the same thing four times, shifted along `diagonals`, and then once more
 * unshifted on top. Figures and text both work this way; `draw_mask` only fills a box.
 */
#include "core/art/outlines.hpp"

#include <string>

namespace wf {
namespace {

constexpr Vec2 diagonals[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
constexpr double text_size = 24;
constexpr double mask_alpha = 0.4;

}  // namespace

void draw_sprite_outline(Canvas& canvas, const Figure& figure, Vec2 pos, const Look& look, double offset,
                         Colour colour) {
  Look drawn = look;
  drawn.tint = colour;
  {
    // The shader is held by this block, which must close before the figure itself is drawn in its
    // own colours.
    const auto silhouette = canvas.shader("shd_silhouette");
    for (const Vec2 diagonal : diagonals) canvas.draw(figure, pos + diagonal * offset, drawn);
  }
  // White replaces the rim colour, so a tint that came in `look` shows in neither pass.
  drawn.tint = colours::white;
  canvas.draw(figure, pos, drawn);
}

void draw_sprite_outline(Canvas& canvas, const Instance& instance, double offset, Colour colour) {
  draw_sprite_outline(canvas, instance.figure, instance.pos, instance.look(), offset, colour);
}

void draw_text_outline_t(Canvas& canvas, Vec2 pos, std::string_view text, Colour colour, Colour outline, double scale,
                         double angle) {
  std::string lines(text);
  std::ranges::replace(lines, '#', '\n');
  // The shift does not grow with `scale`: at scale 2 the text size is 48, but the rim is still
  // shifted by 1.
  for (const Vec2 diagonal : diagonals) canvas.debug_text(lines, pos + diagonal, {outline}, text_size * scale, angle);
  canvas.debug_text(lines, pos, {colour}, text_size * scale, angle);
}

void draw_mask(Canvas& canvas, const Instance& instance, Colour colour) {
  canvas.fill(instance.box(), {colour, mask_alpha});
}

}  // namespace wf
