#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/graphics/colour.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/math/geometry.hpp"

/// The vehicles of the town and of each pack, and what their rigs tell the games, which keep no tables of their own
/// about them. The baker writes a manifest beside a vehicle's pictures; a pack's list names them in the order of its
/// types.
namespace wf {

class Instance;
class World;
struct Platform;

/// The row of a vehicle in its catalogue and in the games' tables: 0 to 5 for the town.
using VehicleType = int;

namespace vehicles {
inline constexpr VehicleType dumper = 0;
inline constexpr VehicleType flatbed_truck = 1;
inline constexpr VehicleType aerial_platform = 2;
inline constexpr VehicleType concrete_pump = 3;
inline constexpr VehicleType roof_crane = 4;
inline constexpr VehicleType mini_lift = 5;
inline constexpr int count = 6;
inline constexpr std::array all{dumper, flatbed_truck, aerial_platform, concrete_pump, roof_crane, mini_lift};
constexpr bool known(VehicleType type) { return type >= 0 && type < count; }
}  // namespace vehicles

/// A folder of numbered pictures. The path ends in '/'.
struct PartsFolder {
  std::string path;
  int parts_number = 0;
};

/// Where one piece of a vehicle's puzzle belongs.
struct PuzzlePiece {
  int kind = 0;      ///< pieces of one kind fit each other's places
  Vec2 at;           ///< from the vehicle's centre
  double depth = 0;  ///< lower is in front
};

/// A rust spot, and where its polished and freshly painted pictures lie.
struct RustSpot {
  Vec2 rust;
  Vec2 polish;
  Vec2 fresh;
  Colour paint;
};

/// A fact that one game keeps about a vehicle, such as where its tank cap is. Named with dots: "fuel.cap".
using VehicleFact = std::variant<double, std::string, Vec2>;

/// One vehicle: its pictures, its skeleton and every fact that a game looks up about it.
struct VehicleEntry {
  std::string name;  ///< "g5_dumper"; also the stem of its sounds' names
  std::string skeleton;
  std::string contour;
  std::string collection;
  std::string map_skeleton;     ///< the toy on the town's map, if it has one
  std::optional<double> scale;  ///< a fixed scale for the games, in place of the one measured from the contour
  std::string puzzle_folder;
  std::vector<PuzzlePiece> puzzle;  ///< in the order of the puzzle's table: the last row is "part_0.png"
  std::string repair_folder;
  std::vector<RustSpot> repair;
  std::map<std::string, Vec2, std::less<>> markers;  ///< marker bones at rest, from the vehicle's centre
  std::map<std::string, VehicleFact, std::less<>> facts;
  bool damaged = false;  ///< its manifest was missing or could not be read, so that it has its name alone

  std::optional<Vec2> point(std::string_view fact) const;
  std::optional<std::string_view> text(std::string_view fact) const;
  std::optional<double> number(std::string_view fact) const;
};

/// The vehicles of one list, such as the town's "vehicles/town.json", keyed by name and by their place in the list.
/// Each manifest is "vehicle.json" in a folder of the vehicle's name under `folder`. A vehicle whose manifest is
/// missing or damaged is reported, and stands in the list with its name alone.
class VehicleCatalogue {
 public:
  VehicleCatalogue(const Platform& platform, std::string_view list, std::string_view folder = "transport/");
  /// For a list whose pictures lie in folders named otherwise than its vehicles: `manifest_of` gives the path of a
  /// name's manifest, and the list's name is the vehicle's, whatever its folder is called.
  VehicleCatalogue(const Platform& platform, std::string_view list,
                   const std::function<std::string(std::string_view name)>& manifest_of);

  int size() const { return static_cast<int>(entries_.size()); }
  const std::vector<VehicleEntry>& entries() const { return entries_; }
  const VehicleEntry* find(std::string_view name) const;
  /// The same, to be changed: a test that plays a vehicle as if its rig said otherwise.
  VehicleEntry* find(std::string_view name);
  std::optional<VehicleType> type_of(std::string_view name) const;
  /// An empty entry for a type outside the list.
  const VehicleEntry& at(VehicleType type) const;

 private:
  void read(const Platform& platform, std::string_view list,
            const std::function<std::string(std::string_view name)>& manifest_of, bool named_alike);

  std::vector<VehicleEntry> entries_;
};

/// The town's six: `world.state<TownVehicles>()`.
struct TownVehicles : VehicleCatalogue {
  explicit TownVehicles(World& world);
};

/// The railway's rolling stock: `world.state<RailwayVehicles>()`.
struct RailwayVehicles : VehicleCatalogue {
  explicit RailwayVehicles(World& world);
};

/// Reads one vehicle's manifest. Throws `std::runtime_error` with the reason when it cannot.
VehicleEntry read_vehicle_manifest(std::string_view json_text);

struct TransportResource {
  std::string contour;
  std::string collection;
  PartsFolder puzzle;
  PartsFolder repair;
  std::string animation;           ///< the skeleton of the games
  std::string isometry_animation;  ///< the skeleton of the town map
};

/// The order in which the vehicle bar offers them.
struct VehicleOrder {
  std::array<VehicleType, vehicles::count> available_transport = vehicles::all;
};

/// A vehicle of the town, or of the railway by its name (null when the railway has none of that name). In a game's
/// room, one whose manifest is damaged ends the game at once: no game can be played with it.
const VehicleEntry& town_vehicle(World& world, VehicleType type);
const VehicleEntry* railway_vehicle(World& world, std::string_view name);
TransportResource transport_resources(World& world, VehicleType type);
/// "g5_dumper"; empty for a number that is no vehicle.
std::string_view get_transport_name(World& world, VehicleType type);
PartsFolder get_transport_puzzle(World& world, VehicleType type);
PartsFolder get_transport_repair(World& world, VehicleType type);

/// The vehicle that the town has sent into this game; the dumper when it sent none.
VehicleType get_transport(World& world);
Sprite get_transport_contour(World& world, VehicleType type);
Sprite get_transport_collection(World& world, VehicleType type);
Sprite get_transport_animation(World& world, VehicleType type);

/// The scale that makes the vehicle, as it is drawn now, as wide as its contour picture.
double get_scale_ts(const Instance& vehicle, VehicleType type);

}  // namespace wf
