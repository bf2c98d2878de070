#pragma once

#include <string_view>

#include "engine/world/instance.hpp"

namespace wf {

/// Draws a figure on a rim of one colour, `offset` units wide.
void draw_sprite_outline(Canvas& canvas, const Figure& figure, Vec2 pos, const Look& look, double offset,
                         Colour colour = colours::white);
/// The same for an instance as it stands.
void draw_sprite_outline(Canvas& canvas, const Instance& instance, double offset, Colour colour = colours::white);

/// A developer's text with a thin rim. '#' starts a new line.
void draw_text_outline_t(Canvas& canvas, Vec2 pos, std::string_view text, Colour colour, Colour outline,
                         double scale = 1, double angle = 0);
/// Shades the box in which an instance is hit.
void draw_mask(Canvas& canvas, const Instance& instance, Colour colour = Colour::hex(0x008000));

}  // namespace wf
