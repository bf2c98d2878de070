#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/output/skeleton.hpp"
#include "bake/pipeline/value.hpp"

/// A vehicle's manifest, "vehicle.json" in its folder: all that the games know of the vehicle, so that no table of
/// theirs repeats what its rig says.
namespace wf::bake {

/// The skeleton that a vehicle's rig makes of it.
struct VehicleRig {
  std::string skeleton;  ///< its asset path
  const Skeleton& skeleton_data;
  double scale = 1;  ///< of the skeleton against the drawing
};

struct ManifestPiece {
  int kind = 0;
  Point at;  ///< from the middle of the vehicle's contour
  double depth = 0;
};

/// Where the puzzle's pictures are, and where each piece goes.
struct ManifestPuzzle {
  std::string path;
  std::vector<ManifestPiece> parts;
  std::optional<Box> outline;  ///< of a contour that is not centred on the vehicle's origin
};

/// What the cut of the drawing has made.
struct ManifestPictures {
  std::string contour;
  std::string collection;
  std::optional<ManifestPuzzle> puzzle;
  std::optional<std::string> folder;  ///< where the manifest goes, when not in the rig's "folder"
};

/// Writes the manifest from the rig's "vehicle" block: its "folder" (whose last step is the vehicle's name), "map",
/// "scale", "repair", "markers" and "games", and what the cut has made.
void write_vehicle_manifest(Job& job, const Value& vehicle, const VehicleRig& rig, const ManifestPictures& pictures);

}  // namespace wf::bake
