#pragma once

#include "games/common/town_vehicle.hpp"
#include "games/wash/town/vehicle/coat.hpp"
#include "games/wash/town/vehicle/suds.hpp"

namespace wf::wash {

/// The vehicle in the car wash, with all that lies on it.
class CarWashVehicle final : public TownVehicle {
 public:
  static constexpr std::string_view known_as = "obj_wash_ts";

  using TownVehicle::TownVehicle;

  CoverageGrid fine_grid;    ///< fine, for the foam
  CoverageGrid coarse_grid;  ///< coarse, for the brush and the water gun
  Coat coat;
  Suds suds;
  Shape silhouette;

  enum class Marking {
    foaming,  ///< each point gets its dab of foam
    dry,      ///< no foam; and once the last point is done, so are all
  };

  /// Marks the fine points under the cone. Gives the share that had been done before.
  double prog_set(const Shape& cone, Marking mode = Marking::foaming);
  /// Dries within so many frames, twinkling all over.
  void glitter(int frames);

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace wf::wash
