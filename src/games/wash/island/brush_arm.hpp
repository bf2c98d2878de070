#pragma once

#include "games/common/spray.hpp"
#include "games/wash/island/arm.hpp"

namespace wf::island_wash {

/// Scrubs the soap into foam with its turning round brush. Only in the full wash.
class BrushArm final : public WashArm {
 public:
  static constexpr std::string_view known_as = "island_obj_wash_brush";

  explicit BrushArm(Ref<BoatWash> wash);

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

  Ref<BrushHead> trigger;
  Shape head;
  Ref<Spray> flecks;
};

}  // namespace wf::island_wash
