#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wf {

class World;

/// What the railway's games know of one another, each asked by its vehicle or its building and stage. Every game
/// family connects the answers of its own tables when it gives the world its rooms. A question that nobody answers,
/// and a stage or vehicle that a table lacks, both mean "no row": the router then takes the branch for a missing row.
struct RailwayNeighbours {
  /// The warehouse: whether the stage loads a vehicle there.
  std::function<bool(World&, int building, int stage)> has_stock_config;
  /// The station building: the opening line of the record's stage, below "lets_build/", and the clip's sound of a
  /// phase (0 the idle loop, then the actions), below "trains_game/sounds/".
  std::function<std::string(World&)> build_start_voice;
  std::function<std::optional<std::string>(World&, int phase, int building, int stage)> station_sound;
};

}  // namespace wf
