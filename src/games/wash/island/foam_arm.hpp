#pragma once

#include "games/common/spray.hpp"
#include "games/wash/island/arm.hpp"

namespace wf::island_wash {

/// Sprays soap over the boat from its nozzle.
class island_obj_wash_foam final : public WashArm {
 public:
  explicit island_obj_wash_foam(Ref<island_obj_wash_controller> wash);

 private:
  void aim() override;
  bool covers(Vec2 point) const override;
  void on_create() override;
  void appeared() override;
  void pressed() override;
  void released_early() override;
  void goal_released() override;
  bool spray() override;
  bool demo_step() override;
  void demo_end() override;
  void gone() override;

  Ref<island_obj_wash_pena_trigger> trigger;
  Shape cone;
  Ref<Spray> bubbles;
};

}  // namespace wf::island_wash
