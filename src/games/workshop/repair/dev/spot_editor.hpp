#pragma once

#include "core/touch/touchable.hpp"
#include "games/workshop/repair/machine.hpp"
#include "games/workshop/repair/spots/spot.hpp"

namespace wf::workshop {

/// For developers: Enter logs where the spots lie on the vehicle. With Escape held as the room starts, they can also be
/// dragged and nudged with the arrow keys, and the keys 1 to 4 show their rust, metal, paint or nothing.
class SpotEditor final : public GameObject {
 public:
  explicit SpotEditor(Ref<obj_g5_machine> vehicle) : vehicle(std::move(vehicle)) {}

  Ref<obj_g5_damage> active;  ///< the one that the arrow keys move

 private:
  void on_create() override;
  void on_key(Key key) override;
  void log_places();

  Ref<obj_g5_machine> vehicle;
};

}  // namespace wf::workshop
