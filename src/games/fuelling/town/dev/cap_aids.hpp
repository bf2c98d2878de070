#pragma once

#include <vector>

#include "core/touch/touchable.hpp"
#include "games/fuelling/town/vehicle.hpp"

/// For developers laying out the town station's tank caps. Nothing in the game makes these.
namespace wf::fuelling {

/// Lies over the vehicle, as the vehicle's own touch would, but takes none until a developer enables it: a press then
/// logs where it fell from the vehicle's position, as a row of the tank caps' table.
class obj_g3_machine_probe final : public mtObj {
 public:
  explicit obj_g3_machine_probe(Ref<obj_g3_machine> vehicle) : vehicle(std::move(vehicle)) { mt_enable = false; }

 private:
  void on_begin_step() override;
  void on_press() override;

  Ref<obj_g3_machine> vehicle;
};

/// A marker to drag where a cap should be: Space logs where it stands, Delete takes it away.
class obj_g3_pointer_dev final : public obj_drag {
 private:
  void on_create() override;
  void on_key(Key key) override;
};

/// A textured strip through points that the developer lays with the mouse: the number pad's plus adds one under the
/// pointer and its minus takes the last away, its point hides or shows the guides and the points, and its star draws
/// the points clean, without their rings and numbers.
class obj_g3_transform_strip_2 final : public GameObject {
 public:
  std::vector<Vertex> strip;  ///< as it is drawn: even points along the texture's top edge, odd ones along its foot
  bool guides = true;

  /// Lays the strip through the points anew.
  void rebuild();

 private:
  void on_create() override;
  void on_key(Key key) override;
  void on_draw(Canvas& canvas) override;
};

/// One numbered point of the strip, which can be dragged.
class obj_g3_point final : public obj_drag {
 public:
  obj_g3_point(Ref<obj_g3_transform_strip_2> strip, int number) : strip(std::move(strip)), number(number) {}

  const Ref<obj_g3_transform_strip_2> strip;
  const int number;
  bool clean = false;  ///< draws nothing

 private:
  void on_create() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace wf::fuelling
