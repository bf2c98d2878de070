#pragma once

#include "games/common/spray.hpp"
#include "games/wash/island/arm.hpp"

namespace wf::island_wash {

/// Scrubs the soap into foam with its turning round brush. Only in the full wash.
class island_obj_wash_brush final : public WashArm {
 public:
  explicit island_obj_wash_brush(Ref<island_obj_wash_controller> wash);

 private:
  void aim() override;
  bool covers(Vec2 point) const override;
  void on_create() override;
  void appeared() override;
  void goal_released() override;
  bool spray() override;
  bool demo_step() override;
  void gone() override;
  bool plain_on_at_rest() const override { return true; }
  bool saves_surface() const override { return true; }
  /// Wipes the soap stamps away under the brush, down to the foam beneath.
  void scrub();

  Ref<island_obj_wash_brush_trigger> trigger;
  Shape head;
  Ref<Spray> flecks;
};

}  // namespace wf::island_wash
