#pragma once

#include <optional>

#include "bake/image/image.hpp"
#include "bake/pipeline/job.hpp"

/// Pictures for the artist's eye: of sources, of baked folders and of animations.
namespace wf::bake {

struct ViewOptions {
  std::optional<double> scale;
  std::optional<Box> box;
  std::string skin = "default";
  std::string id;       ///< Of the one element to show.
  bool guides = false;  ///< A ruled grid, and the pivots.
  int frames = 12;
  int cell = 240;  ///< The longest side of an entry on a contact sheet.
};

/// A source as a whole, with the house style.
Image view_drawing(const ContentTree& content, const Path& file, const ViewOptions& options);

/// Every picture and skeleton in some folders of the asset tree, with its name and size. Files may be named too.
Image contact_sheet(const Path& assets, const std::vector<Path>& entries, const ViewOptions& options);

/// Evenly spaced frames of one animation.
Image film_strip(const Path& skeleton_file, const std::string& animation, const ViewOptions& options);

}  // namespace wf::bake
