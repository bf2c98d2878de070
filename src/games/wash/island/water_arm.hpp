#pragma once

#include "games/wash/island/arm.hpp"

namespace wf::island_wash {

/// Rinses the foam off with its jet, and lowers the boat when the boat is clean.
class WaterArm final : public WashArm {
 public:
  static constexpr std::string_view known_as = "island_obj_wash_water";

  static constexpr double jet_length = 350;
  static constexpr double jet_radius = 70;

  explicit WaterArm(Ref<BoatWash> wash);

  /// Where the jet lands.
  Vec2 target() const;
  bool covers(Vec2 point) const override { return distance(point, target()) <= jet_radius; }

 private:
  void appeared() override;
  void pressed() override;
  void let_go() override;
  void released_early() override;
  void goal_released() override;
  bool spray() override;
  bool demo_step() override;
  void demo_end() override;
  void gone() override;
  bool saves_surface() const override { return true; }
};

}  // namespace wf::island_wash
