/*
 * Renders texts with their origin at the centre of their visible pixels, and searches for a size
 * that fits a box. kav_resize calls text_to_sprite anew for each size it tries, so each step down
 * costs a full rendering. Both work in the language that the saves hold.
 */
#include "interface/text/text_sprites.hpp"

#include <sstream>

#include "core/saves/saves.hpp"
#include "engine/world/world.hpp"

namespace wf {
namespace {

constexpr int smallest_size = 10;
constexpr int size_step = 2;

TextAlign alignment(Lettering style) {
  if (style == Lettering::flush_left) return TextAlign::left;
  return style == Lettering::flush_right ? TextAlign::right : TextAlign::centre;
}

/// Whether a word would have to be broken to fit. Scripts that write no spaces may break anywhere.
bool breaks_a_word(World& world, std::string_view text, int size, double max_width) {
  // In UTF-8 the letters of Thai and Chinese start with a byte from here up; Latin, Cyrillic and Arabic ones do not.
  constexpr unsigned char first_unspaced = 0xe0;
  // A single such byte exempts the whole text. The parameter is unsigned because a signed char
  // would make these bytes negative, and the comparison would miss them.
  if (std::ranges::any_of(text, [](unsigned char byte) { return byte >= first_unspaced; })) return false;
  const TextStyle style{.size = static_cast<double>(size), .language = world.state<Saves>().current_mod};
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    if (world.platform().text.measure(word, style).width > max_width) return true;
  }
  return false;
}

}  // namespace

OwnedSprite text_to_sprite(World& world, std::string_view text, int size, Lettering style, double max_width) {
  OwnedSprite rendered = world.graphics().render_text(text, {.size = static_cast<double>(size),
                                                             .max_width = std::max(max_width, 0.0),
                                                             .align = alignment(style),
                                                             .underline = style == Lettering::link,
                                                             .language = world.state<Saves>().current_mod});
  const Sprite sprite = rendered.get();
  // The box is measured from the sprite's present origin, so that origin is added back. A sum of
  // (40.5, 12.2) is then rounded to (41, 12).
  const Vec2 middle = sprite.origin() + sprite.opaque_box().centre();
  sprite.set_origin({std::round(middle.x), std::round(middle.y)});
  return rendered;
}

OwnedSprite kav_resize(World& world, int size, std::string_view text, Lettering style, double max_width,
                       double max_height) {
  for (;; size -= size_step) {
    OwnedSprite rendered = text_to_sprite(world, text, size, style, max_width);
    const Vec2 extent = rendered.get().size();
    // Without a width there is no box, and the height is ignored too. The word check is needed
    // because a text can meet the box by having a long word split; it comes last, so words are
    // measured only once the extent fits.
    const bool fits = max_width <= 0 ||
                      (extent.x <= max_width && extent.y <= max_height && !breaks_a_word(world, text, size, max_width));
    // Tested after rendering, so there is always a result: 14 tries 14, 12 and 10, and a start at
    // 10 or less gets one try.
    if (fits || size <= smallest_size) return rendered;
  }
}

}  // namespace wf
