#pragma once

#include "engine/graphics/particles.hpp"
#include "engine/world/world.hpp"

namespace wf {

/// What flies from a tool, at a depth of its own: bubbles, drops, sparks. It outlasts the tool until the last has gone.
class Spray final : public Instance {
 public:
  explicit Spray(Ref<Instance> tool) : tool(std::move(tool)) {}

  Particles particles;

 private:
  void on_step() override {
    particles.step(world().random());
    if (!tool && particles.empty()) destroy();
  }
  void on_draw(Canvas& canvas) override { particles.draw(canvas); }

  Ref<Instance> tool;
};

}  // namespace wf
