#pragma once

#include <optional>

#include "bake/output/skeleton.hpp"
#include "bake/pipeline/job.hpp"

namespace wf::bake {

/// What a picture's .meta file says. None is written when all is as usual.
struct PictureMeta {
  int frames = 1;
  std::optional<Point> origin;
  std::optional<double> fps;
};

/// Writes "name.png", "name@2x.png" and "name.meta" from a dense image.
void write_picture(Job& job, const Path& asset, const Image& image, const PictureMeta& meta = {});

/// Writes "name.json" and its atlas pages. Identical pictures share their place.
void write_skeleton(Job& job, const Path& asset, const Skeleton& skeleton);

}  // namespace wf::bake
