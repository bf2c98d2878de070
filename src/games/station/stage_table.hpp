#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/geometry.hpp"

namespace wf {

class World;

}  // namespace wf

/// Which files make up each stage's clip, and what stands about it. Paths lie below "trains_game/".
namespace wf::station {

/// A row of drifting clouds, this far below the top of the view.
struct CloudDecor {
  double y = 70;
  bool operator==(const CloudDecor&) const = default;
};

/// A still picture, or a skeleton held in a pose. Paths are whole, from the assets' root.
struct PictureDecor {
  std::string path;
  std::string name;
  double depth = 10;
  Vec2 at;
  std::string animation = {};  ///< for a skeleton: the animation and the frame at which it stands
  double frame = 0;
  bool operator==(const PictureDecor&) const = default;
};

using Decor = std::variant<CloudDecor, PictureDecor>;

struct StageRow {
  /// Back to front: at most one picture, first, then the clips; the first clip leads the others.
  std::vector<std::string> layers;
  /// In the order in which they are made.
  std::vector<Decor> decor;
};

/// The row of a building's stage; none for a building or stage that has none. With `interactive` the wizard's station
/// plays the clips that stop for the child's hands.
std::optional<StageRow> station_stage_row(int building, int stage, bool interactive = false);

/// The layers of a stage, making its decor on the way; none when the table has no such stage.
std::optional<std::vector<std::string>> get_building_stage(World& world, int building, int stage);

}  // namespace wf::station
