#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

/// What a clip sounds like: paths below "trains_game/sounds/", without their extension.
struct ClipSounds {
  std::string idle;                  ///< the loop of the rests between the actions
  std::vector<std::string> actions;  ///< started with each action, from the first
  /// From the rest after that action on, the loop is another; in their order.
  std::vector<std::pair<std::string, int>> idle_changes;
};

struct StationClip {
  StageRow plain;
  std::optional<StageRow> interactive;  ///< the clips that stop for the child's hands
  ClipSounds sounds;
};

/// Each stage's clip, read once a run from the railway's stage table: `world.state<StationStages>()`. A file that is
/// missing or damaged is reported as missing, and leaves the table empty.
class StationStages {
 public:
  explicit StationStages(World& world);
  /// Throws `std::runtime_error` with the reason where the text is no stage table.
  explicit StationStages(std::string_view json_text);

  /// None for a building or stage that the table has not got.
  const StationClip* clip(int building, int stage) const;
  /// The row of a building's stage. With `interactive` the stage plays the clips that stop for the child's hands,
  /// where it has them.
  std::optional<StageRow> row(int building, int stage, bool interactive = false) const;

 private:
  std::map<std::pair<int, int>, StationClip> clips_;
};

/// The layers of a stage, making its decor on the way; none when the table has no such stage.
std::optional<std::vector<std::string>> get_building_stage(World& world, int building, int stage);

}  // namespace wf::station
