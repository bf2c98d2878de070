#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/vehicles/catalogue.hpp"
#include "hub/map/map_files.hpp"
#include "hub/traffic/motorist.hpp"

namespace wf::hub {

struct SavedCar {
  VehicleType type;
  Trip trip;
};

/// What stays of the town while the child is in a game. The map is read from its files when this is made.
class Town {
 public:
  explicit Town(World& world) { read_files(world); }

  Roads roads;
  std::vector<Decor> menu_arr_elements;
  std::vector<SavedCar> main_menu_cars;

  /// A file that cannot be used is reported, and leaves its half of the map empty.
  void read_files(World& world);
  /// Other points make the saved cars meaningless, so they go.
  void replace_points(std::vector<RoadPoint> points);
  /// Forgets the saved cars, and opens every road that they had closed.
  void clear_traffic();

 private:
  std::vector<RoadPoint> filed_points_;
};

/// Where the editor keeps one of the map's files among the project's sources.
std::string source_of(std::string_view map_file);

}  // namespace wf::hub
