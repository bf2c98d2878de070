#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/graphics/sprite.hpp"

/// The six vehicles that the town and its games share, and where their art is.
namespace wf {

class Instance;
class World;

/// 0 to 5: the row of a vehicle in the catalogue and in every game's tables.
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

TransportResource transport_resources(VehicleType type);
/// "g5_dumper"; empty for a number that is no vehicle.
std::string_view get_transport_name(VehicleType type);
PartsFolder get_transport_puzzle(VehicleType type);
PartsFolder get_transport_repair(VehicleType type);

/// The vehicle that the town has sent into this game; the dumper when it sent none.
VehicleType get_transport(World& world);
Sprite get_transport_contour(World& world, VehicleType type);
Sprite get_transport_collection(World& world, VehicleType type);
Sprite get_transport_animation(World& world, VehicleType type);

/// The scale that makes the vehicle, as it is drawn now, as wide as its contour picture.
double get_scale_ts(const Instance& vehicle, VehicleType type);

}  // namespace wf
