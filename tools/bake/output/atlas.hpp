#pragma once

#include <vector>

#include "bake/image/image.hpp"

namespace wf::bake {

/// The longest side of a page, in 1x pixels.
constexpr int max_page_side = 2048;

/// Pictures packed on as little page as will do.
struct Atlas {
  /// In 1x pixels.
  struct Place {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
  };

  std::vector<Image> pages;
  std::vector<Place> places;  ///< One for each picture.
};

/// Throws std::runtime_error if a picture is larger than a page.
Atlas pack_atlas(const std::vector<Picture>& pictures);

}  // namespace wf::bake
