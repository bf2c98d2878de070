#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/image.hpp"
#include "engine/graphics/pictures/sheet.hpp"

namespace wf {

/// One frame of a sprite, or one attachment of a skeleton. All its boxes are in the pixels of its cell.
struct Picture {
  std::shared_ptr<Sheet> sheet;
  int cell = 0;
  Rect area;
  std::optional<Rect> ink;  ///< around all that is not transparent
  bool opaque = false;

  // A large picture that is not opaque is cut up, as filling pixels is what drawing costs: nothing is drawn for its
  // holes, and its solid patches need no blending.
  std::vector<Rect> solid_patches;
  std::vector<Rect> blended_patches;

  /// All of a sheet whose pixels the processor does not know.
  static Picture whole(std::shared_ptr<Sheet> sheet, bool opaque);
  /// Studies `area` of a cell in the sheet's `image`. The area must be whole pixels, and lie within the cell.
  static Picture survey(std::shared_ptr<Sheet> sheet, const Image& image, int cell, const Rect& area);
};

/// How far from ink the filtering of either resolution can carry colour, in pixels at 1x.
inline constexpr int filter_reach = 2;

}  // namespace wf
