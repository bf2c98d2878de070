#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/room.hpp"

/// The railway's buildings and the stages of each, which count from 0: the vehicle that each stage plays and the
/// games around it. The station's drawings write them as data, "trains_game/stages.json".
namespace wf {

class World;

struct RailwayStage {
  /// By its folder's name, "g" + its number + "_" + words; a final train's begins with "all_locomotive".
  std::string vehicle;
  /// Another vehicle for the games of some rooms, by the room's name.
  std::map<std::string, std::string, std::less<>> vehicle_in;
  bool driver = false;         ///< the train driver's game comes before this stage
  bool water_station = false;  ///< the puzzle leads to the water station
  bool final_train = false;    ///< the puzzle assembles the whole train, and leads straight to the station's clip
};

struct RailwayBuilding {
  int number = 0;
  std::vector<RailwayStage> stages;
};

/// The stage table, read once a run: `world.state<RailwayStages>()`. A file that is missing or damaged is reported as
/// missing, and leaves the railway without buildings.
class RailwayStages {
 public:
  explicit RailwayStages(World& world);
  /// Throws `std::runtime_error` with the reason where the text is no stage table.
  explicit RailwayStages(std::string_view json_text);

  /// In the campaign's order.
  const std::vector<RailwayBuilding>& buildings() const { return buildings_; }
  const RailwayBuilding* building(int number) const;
  const RailwayStage* stage(int building, int stage) const;
  /// 0 for a number that is no building.
  int stage_count(int building) const;
  /// The stage's vehicle as the game of that room sees it; empty outside the table.
  std::string_view vehicle(int building, int stage, RoomId room) const;

 private:
  std::vector<RailwayBuilding> buildings_;
};

inline constexpr std::string_view railway_stages_file = "trains_game/stages.json";

/// 0 for a number that is no building.
int get_cnt_stages(World& world, int building);
/// The vehicle of a stage as the game of the current room sees it; empty outside the table.
std::string_view get_lvl_transp(World& world, int building, int stage);
/// The same, as the game of that room sees it.
std::string_view get_lvl_transp(World& world, int building, int stage, RoomId room);
/// The vehicle of the record's building and stage.
std::string_view get_lvl_transp(World& world);
/// The number of a vehicle's name, read from the two characters after its "g"; none for a final train.
std::optional<int> get_transp_id(std::string_view vehicle);

/// Whether the record stands at that building and stage.
bool ckstage(World& world, int building, int stage);
/// Whether the train driver's game comes before the record's stage.
bool is_driver_stage(World& world);
bool is_driver_stage(World& world, int building, int stage);
/// Whether the game of this room demonstrates itself while its first-run flag is set.
bool lt_access(World& world);

}  // namespace wf
