#pragma once

#include <functional>
#include <span>

#include "engine/graphics/skeleton/skeleton.hpp"

namespace wf {

/// Gives the pictures that lie at `areas` of the page with that file name.
using PageCutter = std::function<std::vector<Picture>(const std::string& name, std::span<const Rect> areas)>;

/// Throws LoadError, or the JSON library's exception.
Skeleton read_skeleton(std::string_view text, const PageCutter& cut_page);

}  // namespace wf
