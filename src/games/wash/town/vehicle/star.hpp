#pragma once

#include "core/game_object.hpp"

namespace wf::wash {

/// A twinkle on the clean vehicle: after a moment it swells, shrinks and is gone.
class VehicleTwinkle final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_star_wash";

 private:
  void on_create() override;
  void on_step() override;

  Timer delay{this};
  bool fading = false;
};

}  // namespace wf::wash
