/*
 * Declares the foam arm, which fills in the steps that WashArm leaves open and keeps its spray
 * area and bubble emitter between calls.
 */
#pragma once

#include "games/common/spray.hpp"
#include "games/wash/island/arm.hpp"

namespace wf::island_wash {

/// Sprays soap over the boat from its nozzle.
class FoamArm final : public WashArm {
 public:
  static constexpr std::string_view known_as = "island_obj_wash_foam";

  explicit FoamArm(Ref<BoatWash> wash);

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

  Ref<SprayArea> trigger;
  // The shape of the trigger as of the last aim(), from which covers() answers.
  Shape cone;
  Ref<Spray> bubbles;
};

}  // namespace wf::island_wash
