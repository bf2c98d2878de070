#pragma once

#include <string_view>

#include "engine/graphics/sprite.hpp"

/// A text is rendered once, in white, with its origin in the middle of its ink. Its owner tints it as it draws.
namespace wf {

class World;

enum class Lettering { ordinary, link, flush_left, flush_right };

/// Lines wrap at `max_width`; at 0 or less they never do.
OwnedSprite text_to_sprite(World& world, std::string_view text, int size, Lettering style = Lettering::ordinary,
                           double max_width = 0);

/// The largest rendering that fits the box with its words whole, going down from `size` in steps of 2. One that is
/// still too large at the smallest readable size is given as it is.
OwnedSprite kav_resize(World& world, int size, std::string_view text, Lettering style, double max_width = 0,
                       double max_height = 1000);

}  // namespace wf
