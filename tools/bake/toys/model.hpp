#pragma once

#include <cstdint>
#include <vector>

#include "bake/pipeline/job.hpp"
#include "bake/toys/shape.hpp"

namespace wf::bake::toys {

/// The four tones of a hue, each 0xRRGGBB.
struct Tones {
  std::uint32_t light, base, shade, line;
};

/// Colours whatever of a part's surface lies within its shape: a window, a stripe, a hub.
struct Paint {
  Shape shape;
  Tones hue;
  bool outlined;
};

struct Part {
  Shape shape;
  Tones hue;
  bool outlined;
  std::vector<Shape> cuts;
  std::vector<Paint> paints;  ///< Later ones cover earlier ones.

  double distance(Vec3 point) const {
    double distance = shape.distance(point);
    for (const Shape& cut : cuts) distance = std::max(distance, -cut.distance(point));
    return distance;
  }
};

struct Model {
  std::vector<std::string> assets;
  std::vector<Part> parts;
};

/// Reads the job's source, and the shared parts that it uses.
Model read_model(Job& job);

}  // namespace wf::bake::toys
