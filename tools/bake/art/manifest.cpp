/*
 * Builds a vehicle's manifest as JSON from its rig's "vehicle" block and from what the cut has
 * made. write_vehicle_manifest begins with the members that each manifest has, then adds the
 * optional ones only where there is something to say, using one helper for each nested part. The
 * JSON type is the ordered one, so members appear in the file in the order in which they are
 * added. Writing the file is the last step, after all parts have been read and checked.
 */
#include "bake/art/manifest.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bake/svg/node.hpp"

namespace wf::bake {
namespace {

using Json = nlohmann::ordered_json;

Json to_json(const Value& value) {
  switch (value.type) {
    case Value::Type::null: return nullptr;
    case Value::Type::boolean: return value.number() != 0;
    case Value::Type::number: return value.number();
    case Value::Type::text: return value.text();
    case Value::Type::list: {
      Json list = Json::array();
      for (const Value& item : value.list()) list.push_back(to_json(item));
      return list;
    }
    case Value::Type::object: {
      Json object = Json::object();
      // If a key comes twice, the later value replaces the earlier one.
      for (const Value& member : value.members()) object[member.key] = to_json(member);
      return object;
    }
  }
  // The switch has no default, so a type added to Value without a case would end up here and be
  // written as null.
  return nullptr;
}

// Written as a list of two numbers: the library makes an object of a braced list only when each
// element is itself a pair that starts with a string.
Json to_json(Point point) { return {point.x, point.y}; }

/// The rig's `games`, less the vehicle's spoken name: the voices are baked from that, and the games hear them.
Json games_of(const Value& games) {
  Json facts = to_json(games);
  // A "voice" that is not an object is left as it is. One that held only a name is dropped
  // altogether, so the games see no empty object.
  if (const auto voice = facts.find("voice"); voice != facts.end() && voice->is_object()) {
    voice->erase("name");
    if (voice->empty()) facts.erase(voice);
  }
  return facts;
}

/// Where a bone stands at rest, in the skeleton's coordinates.
Point rest_position(const Skeleton& skeleton, int bone) {
  // Climbs from the bone to its root, putting each parent's transform on the left, so a bone is
  // scaled, turned and then moved within its parent. A bone at (10, 0) under an unturned root at
  // (5, 0) with scale 2 rests at (25, 0).
  Matrix place;
  for (std::optional<int> at = bone; at; at = skeleton.bones.at(static_cast<std::size_t>(*at)).parent) {
    const Skeleton::Bone& link = skeleton.bones.at(static_cast<std::size_t>(*at));
    place = Matrix::moving(link.position) * Matrix::turning(link.angle) * Matrix::scaling(link.scale.x, link.scale.y) *
            place;
  }
  return place * Point{};
}

Json puzzle_of(const ManifestPuzzle& puzzle) {
  Json parts = Json::array();
  for (const ManifestPiece& piece : puzzle.parts) {
    parts.push_back({{"kind", piece.kind}, {"at", to_json(piece.at)}, {"depth", piece.depth}});
  }
  Json written = {{"path", puzzle.path}, {"parts", parts}};
  // The outline is written as left, top, width and height, not as two corners, and is left out
  // when there is none.
  if (const auto& box = puzzle.outline) written["outline"] = {box->left, box->top, box->width(), box->height()};
  return written;
}

// Only "rust" is required. A missing "polish" takes the place of "rust", and a missing "fresh"
// that of "polish", so each spot is written with all three points.
Json repair_of(const Value& repair, const std::string& folder) {
  Json spots = Json::array();
  for (const Value& spot : repair.list()) {
    const Point rust = spot.at("rust").point();
    const Point polish = spot.find("polish") ? spot.at("polish").point() : rust;
    const Point fresh = spot.find("fresh") ? spot.at("fresh").point() : polish;
    spots.push_back({{"rust", to_json(rust)},
                     {"polish", to_json(polish)},
                     {"fresh", to_json(fresh)},
                     {"paint", spot.text("paint", "")}});
  }
  return {{"path", folder + "/repair/"}, {"spots", spots}};
}

Json markers_of(const Value& vehicle, const VehicleRig& rig) {
  Json markers = Json::object();
  for (const Value& names : vehicle.each("markers")) {
    for (const std::string& name : words(names.text())) {
      const auto& bones = rig.skeleton_data.bones;
      const auto bone = std::ranges::find(bones, name, &Skeleton::Bone::name);
      // The next step uses the iterator as an index, so this call must not return.
      if (bone == bones.end()) names.fail(fmt::format("the skeleton has no bone \"{}\"", name));
      const Point at = rest_position(rig.skeleton_data, static_cast<int>(bone - bones.begin()));
      // Dividing by the rig's scale takes the point from the skeleton's measure back to the
      // drawing's: at a scale of 0.5, 30 becomes 60. The scale must not be 0.
      markers[name] = to_json({at.x / rig.scale, at.y / rig.scale});
    }
  }
  return markers;
}

}  // namespace

void write_vehicle_manifest(Job& job, const Value& vehicle, const VehicleRig& rig, const ManifestPictures& pictures) {
  // The argument of value_or is evaluated in any case, so the rig's "folder" is read even when the
  // pictures name another.
  const std::string folder = pictures.folder.value_or(vehicle.at("folder").text());
  Json manifest = {{"name", Path(folder).filename().string()},
                   {"animation", rig.skeleton},
                   {"contour", pictures.contour},
                   {"collection", pictures.collection}};
  if (const Value* map = vehicle.find("map")) manifest["map"] = folder + "/" + map->text();
  if (const Value* scale = vehicle.find("scale")) manifest["scale"] = scale->number();
  if (pictures.puzzle) manifest["puzzle"] = puzzle_of(*pictures.puzzle);
  if (const Value* repair = vehicle.find("repair")) manifest["repair"] = repair_of(*repair, folder);
  if (const Json markers = markers_of(vehicle, rig); !markers.empty()) manifest["markers"] = markers;
  if (const Value* games = vehicle.find("games")) manifest["games"] = games_of(*games);
  job.write(Path(folder) / "vehicle.json", manifest.dump(2) + '\n');
}

}  // namespace wf::bake
