#pragma once

#include <optional>

#include "bake/image/image.hpp"

/// Pictures made from the pixels of others.
namespace wf::bake {

struct Paint {
  std::uint32_t rgb = 0;
  double alpha = 1;
};

struct SilhouetteStyle {
  Paint fill;
  Paint line;
  double line_width = 0;
};

/// The solid part of a picture in one colour, outlined on the inside so that its size stays. Shadows drop out.
Picture silhouette(const Picture& picture, const SilhouetteStyle& style);

/// One blotch on a vehicle, as the child finds it, after grinding and after painting.
struct RepairStages {
  Picture rust, polish, fresh;
};

/// The blotch is about `size` across and lies only where `body` shows in `whole`. Nothing if its centre does not.
std::optional<RepairStages> repair_stages(const Picture& whole, const Picture& body, Point centre, double size);

}  // namespace wf::bake
