#pragma once

#include <vector>

#include "games/greenhouse/yard/toy.hpp"

namespace wf::greenhouse {

/// The base of whatever draws the house.
class HouseLayer : public GameObject {};

enum class ZoneMask {
  house,        ///< the pixels that the house's layers cover now
  whole_scene,  ///< while a stage is being built
};

/// Gives the drawn house a body, so that a toy dropped on it slides to the ground in front of it.
class obj_building_zone final : public obj_interactive {
 public:
  void calculate_building_collison_mask(ZoneMask kind = ZoneMask::house);
  bool meets(const Shape& other) const override;

 private:
  void on_create() override;
  void calculate_collison_mask() override { calculate_building_collison_mask(); }
  void on_draw(Canvas& canvas) override;

  std::vector<Shape> body;
};

/// Whether no toy stands above the ground where the house is built.
bool is_building_available(World& world);
/// Clears the building scene: stains vanish, and the toys fall to the ground.
void resolve_interrupted_building(World& world);
/// The builders take their cone, barriers and tools away for good.
void remove_building_objects(World& world);

}  // namespace wf::greenhouse
