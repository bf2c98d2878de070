#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/progress/railway_stages.hpp"
#include "games/station/stage_table.hpp"
#include "platform/files/files.hpp"
#include "platform/files/places.hpp"

/// The railway's stage table as the baked assets hold it, for the tests that list the stages before any game runs.
namespace wf {

inline const RailwayStages& baked_railway_stages() {
  static const RailwayStages stages(Folder(default_assets_folder()).read(railway_stages_file).value_or("[]"));
  return stages;
}

/// Each building's number, in the campaign's order.
inline std::vector<int> railway_buildings() {
  std::vector<int> numbers;
  for (const RailwayBuilding& building : baked_railway_stages().buildings()) numbers.push_back(building.number);
  return numbers;
}

inline int stage_count(int building) { return baked_railway_stages().stage_count(building); }

inline std::string_view stage_vehicle(int building, int stage, RoomId room) {
  return baked_railway_stages().vehicle(building, stage, room);
}

inline bool driver_stage(int building, int stage) {
  const RailwayStage* found = baked_railway_stages().stage(building, stage);
  return found && found->driver;
}

/// The station's row of a stage, as `get_building_stage` reads it; none for a stage that the table has not got.
inline std::optional<station::StageRow> station_stage_row(int building, int stage, bool interactive = false) {
  static const station::StationStages stages(Folder(default_assets_folder()).read(railway_stages_file).value_or("[]"));
  return stages.row(building, stage, interactive);
}

}  // namespace wf
