#pragma once

#include <utility>

#include "engine/world/world.hpp"

/// The row of clouds that drifts slowly to the left behind a railway scene, and comes round again from the right.
namespace wf {

/// One cloud. The row gives it its scale, depth and place.
class DriftingCloud final : public Instance {
 public:
  static constexpr std::string_view known_as = "obj_oblako";

  double move_speed = 0;  ///< pixels a frame, to the left
  double ypos = 0;        ///< its row's height below the top of the view
  double yrandom = 0;     ///< how far above its row it may float
  double margin = 0;      ///< the gap to the cloud ahead of it, once it has come round
  int picture_set = 0;    ///< the set of pictures it takes from
  int last_int = 0;       ///< its picture's number once it has come round, so that the next is another

 private:
  void on_step() override;
  void come_round();
};

struct CloudRow {
  int set = 0;
  int count = 8;
  double row_height = 70;
  double spread = 50;
  double scale = 1.2;
  double depth = 9;
  double margin = 100;
  double speed = 0.3;
};

/// Lays a row of clouds from the left edge of the room, each a picture other than the one before.
void spawn_clouds(World& world, const CloudRow& row = {});
/// A cloud's picture with its number, 1 to 4, other than `previous`: by default another at random. Sets 0 and 1 have
/// the same four; any other set has no pictures.
std::pair<Sprite, int> cloud_picture(World& world, int set = 0, std::optional<int> previous = {});

}  // namespace wf
