#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace wf {

class World;

/// The railway games that have a demonstrating first run, in the order of `first_run_tutor`.
enum class RailwayGame { puzzle, fuelling, warehouse, water_station, station_building, wash };

/// How far the child has come on the railway: `world.state<TrainsData>()`. Making it reads "trains_data.json" over the
/// defaults. Whoever changes a field that must last calls `set_json`.
class TrainsData {
 public:
  explicit TrainsData(World& world);

  int curr_building = 0;
  int curr_stage = 0;
  std::vector<int> progress{0, 0, 0, 0};      ///< by building: the stages done
  std::vector<int> finish_build{0, 0, 0, 0};  ///< by building: the times it was completed

  // Each is true while that first run is still to come.
  std::array<bool, 6> first_run_tutor{true, true, true, true, true, true};
  bool first_run_tutor_welding = true;
  bool driver_tutor = true;
  bool fuel_color_tutor = true;
  bool piece_light_tutor_due = true;
  bool lever_light_tutor_due = true;

  /// The door shapes, 0 to 5, of the last driver's game.
  std::array<std::optional<int>, 2> driver_last_figures;

  bool first_run(RailwayGame game) const { return first_run_tutor.at(static_cast<std::size_t>(game)); }
  /// Clears that flag and saves.
  void end_first_run(RailwayGame game);

  /// Both grow the two lists, and save, when they do not reach that building yet.
  int get_progress(int building) { return entry(progress, building); }
  int get_finish_build(int building) { return entry(finish_build, building); }

  /// Writes the whole record. A failure is reported, and leaves the old file whole.
  void set_json() const;
  bool exist_json() const;

 private:
  void get_json();
  int entry(const std::vector<int>& list, int building);

  World& world_;
  std::string carried_;  ///< as JSON: the file's other fields, which nothing reads but every save keeps
};

/// Which of its three stages the town's railway event plays next. It starts from 0 at every launch.
struct RailwayTurn {
  int trains_event_stage = 0;
};

}  // namespace wf
