#pragma once

#include "bench/gauges.hpp"
#include "engine/graphics/gl/renderer.hpp"

namespace wf::bench {

/// The yardstick for frame times: three blended layers that fill the screen, and 60 blended sprites of 128 px. It is
/// drawn by the game's own renderer, and needs a current GL context.
class ReferenceFrame {
 public:
  explicit ReferenceFrame(PixelSize window);

  void draw();
  /// What its textures take, in MiB.
  double memory() const { return static_cast<double>(renderer_.texture_bytes()) / mebibyte; }

 private:
  void add(const std::shared_ptr<Sheet>& sheet, Vec2 corner);

  PixelSize window_;
  gl::Renderer renderer_;
  DisplayList list_;
};

}  // namespace wf::bench
