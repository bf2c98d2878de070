#pragma once

#include "core/game_object.hpp"
#include "games/common/coverage_grid.hpp"
#include "games/common/stamp_layer.hpp"

namespace wf::wash {

/// The mud, the foam and the water on a vehicle. Each is a picture made once and cut to the vehicle's shape; the
/// tools only move the edges between which it shows.
class Coat {
 public:
  // The edges, as x in the room.
  double dirt_x = 0;      ///< mud shows to the right of this
  double dirt_end_x = 0;  ///< and to the left of this
  double soap_x = 0;      ///< thick foam shows to the left of this; in the rinse, to the right
  double soap_xa = 0;     ///< in the rinse, thinned foam shows to the left of this

  Coat() = default;
  /// For the vehicle as it stands, within `area`, with a splash of mud at each of the points plus `mud_offset`.
  Coat(const GameObject& vehicle, const Rect& area, std::span<const GridPoint> mud_points, Vec2 mud_offset);

  /// From now on the foam is taken away from the left, and leaves the vehicle wet.
  void start_rinse();
  void dry_within(int frames) { drying_ = 1.0 / frames; }

  void step() { wetness_ = approach(wetness_, 0, drying_); }
  void draw(Canvas& canvas) const;

 private:
  void draw_between(Canvas& canvas, const StampLayer& layer, double left, double right, double alpha) const;

  StampLayer dirt_;
  StampLayer soap_;
  StampLayer water_;
  bool rinsing_ = false;
  double wetness_ = 1;
  double drying_ = 0;  // a frame
};

}  // namespace wf::wash
