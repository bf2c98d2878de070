#include "bake/art/vehicle.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bake/art/retouch.hpp"
#include "bake/output/writers.hpp"
#include "bake/pipeline/parallel.hpp"

namespace wf::bake {
namespace {

constexpr SilhouetteStyle contour_style{.fill = {0xE9F1FA, 1}, .line = {0x8496B3, 1}, .line_width = 4};
constexpr SilhouetteStyle slot_style{.fill = {0x6F9CD6, 0.14}, .line = {0x4C6894, 0.9}, .line_width = 3};
/// How far the middle of the drawing may lie from its origin, in pixels.
constexpr double centring_tolerance = 1;
constexpr double usual_spot_size = 88;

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
      for (const Value& member : value.members()) object[member.key] = to_json(member);
      return object;
    }
  }
  return nullptr;
}

Json to_json(Point point) { return {point.x, point.y}; }

/// Where a bone stands at rest, in the skeleton's coordinates.
Point rest_position(const Skeleton& skeleton, int bone) {
  Matrix place;
  for (std::optional<int> at = bone; at; at = skeleton.bones.at(static_cast<std::size_t>(*at)).parent) {
    const Skeleton::Bone& link = skeleton.bones.at(static_cast<std::size_t>(*at));
    place = Matrix::moving(link.position) * Matrix::turning(link.angle) * Matrix::scaling(link.scale.x, link.scale.y) *
            place;
  }
  return place * Point{};
}

/// Padded so that its centre lies on `centre`.
Picture centred_on(const Picture& picture, Point centre) {
  const Box box = picture.box();
  const double x = std::ceil(std::max(centre.x - box.left, box.right - centre.x));
  const double y = std::ceil(std::max(centre.y - box.top, box.bottom - centre.y));
  return picture.reframed({centre.x - x, centre.y - y, centre.x + x, centre.y + y});
}

class Vehicle {
 public:
  Vehicle(Job& job, const Value& source, const Drawing& drawing, const Node& root, const Matrix& view)
      : job_(job),
        source_(source),
        drawing_(drawing),
        root_(root),
        view_(view),
        whole_(drawing.render({{&root}}, view)) {
    source.allow_only({"folder", "pieces", "repair", "body", "map", "scale", "markers", "games"});
    if (whole_.empty()) source.fail("this vehicle comes out empty");
  }

  /// The games scale the skeleton to the contour's width and put both on one point.
  void write_whole() const {
    const Box box = whole_.box();
    if (std::abs(box.centre().x) > centring_tolerance) {
      source_.fail(
          fmt::format("the vehicle reaches from x {} to {}; it must be centred on its origin", box.left, box.right));
    }
    write("contour.png", silhouette(centred_on(whole_, {box.centre().x, 0}), contour_style));
    write("collection.png", whole_);
  }

  void write_pieces() const {
    const auto& rows = source_.at("pieces").list();
    std::set<const Node*> taken;
    for (const Value& row : rows) {
      row.allow_only({"groups", "at", "kind", "depth"});
      for (const Node* node : nodes_named(row.at("groups"))) taken.insert(node);
    }
    parallel_for(rows.size(), [&](std::size_t index) {
      const Value& row = rows[index];
      Selection selection{.without = taken};
      const auto own = nodes_named(row.at("groups"));
      for (const Node* node : own) selection.without.erase(node);
      collect(root_, own, selection);
      const Picture drawn = drawing_.render(selection, view_);
      if (drawn.empty()) row.fail("this piece comes out empty");
      const Picture piece = centred_on(drawn, row.at("at").point());
      // The puzzle numbers its pictures against the order of its table.
      const std::size_t number = rows.size() - 1 - index;
      write(fmt::format("parts/part_{}.png", number), piece);
      write(fmt::format("parts/part_place_{}.png", number), silhouette(piece, slot_style));
    });
  }

  /// What the games read of this vehicle, so that no table of theirs repeats it.
  void write_manifest(const VehicleRig& rig) const {
    const std::string folder = source_.at("folder").text();
    Json manifest = {{"name", Path(folder).filename().string()},
                     {"animation", rig.skeleton},
                     {"contour", folder + "/contour.png"},
                     {"collection", folder + "/collection.png"}};
    if (const Value* map = source_.find("map")) manifest["map"] = folder + "/" + map->text();
    if (const Value* scale = source_.find("scale")) manifest["scale"] = scale->number();
    if (const Value* pieces = source_.find("pieces")) {
      Json parts = Json::array();
      for (std::size_t index = 0; const Value& row : pieces->list()) {
        parts.push_back({{"kind", static_cast<int>(row.number("kind", static_cast<double>(index++)))},
                         {"at", to_json(row.at("at").point())},
                         {"depth", row.number("depth", 0)}});
      }
      manifest["puzzle"] = {{"path", folder + "/parts/"}, {"parts", parts}};
    }
    if (const Value* repair = source_.find("repair")) {
      Json spots = Json::array();
      for (const Value& spot : repair->list()) {
        const Point rust = spot.at("rust").point();
        const Point polish = spot.find("polish") ? spot.at("polish").point() : rust;
        const Point fresh = spot.find("fresh") ? spot.at("fresh").point() : polish;
        spots.push_back({{"rust", to_json(rust)},
                         {"polish", to_json(polish)},
                         {"fresh", to_json(fresh)},
                         {"paint", spot.text("paint", "")}});
      }
      manifest["repair"] = {{"path", folder + "/repair/"}, {"spots", spots}};
    }
    Json markers = Json::object();
    for (const Value& names : source_.each("markers")) {
      for (const std::string& name : words(names.text())) {
        const auto bone = std::ranges::find(rig.skeleton_data.bones, name, &Skeleton::Bone::name);
        if (bone == rig.skeleton_data.bones.end()) names.fail(fmt::format("the skeleton has no bone \"{}\"", name));
        const Point at = rest_position(rig.skeleton_data, static_cast<int>(bone - rig.skeleton_data.bones.begin()));
        markers[name] = to_json({at.x / rig.scale, at.y / rig.scale});
      }
    }
    if (!markers.empty()) manifest["markers"] = markers;
    if (const Value* games = source_.find("games")) manifest["games"] = to_json(*games);
    job_.write(Path(folder) / "vehicle.json", manifest.dump(2) + '\n');
  }

  void write_repair_spots() const {
    Selection panels;
    if (source_.find("body")) collect(root_, nodes_named(source_.at("body")), panels);
    const Picture body = panels.nodes.empty() ? whole_ : drawing_.render(panels, view_);
    const auto& spots = source_.at("repair").list();
    parallel_for(spots.size(), [&](std::size_t index) {
      const Value& spot = spots[index];
      spot.allow_only({"rust", "polish", "fresh", "size", "paint"});
      const Point rust_at = spot.at("rust").point();
      const Point polish_at = spot.find("polish") ? spot.at("polish").point() : rust_at;
      const Point fresh_at = spot.find("fresh") ? spot.at("fresh").point() : polish_at;
      const auto stages = repair_stages(whole_, body, rust_at, spot.number("size", usual_spot_size));
      if (!stages) spot.fail(fmt::format("({}, {}) does not lie on the body", rust_at.x, rust_at.y));
      write(fmt::format("repair/rust_{}.png", index), centred_on(stages->rust, rust_at));
      write(fmt::format("repair/polish_{}.png", index), centred_on(stages->polish, polish_at));
      write(fmt::format("repair/fresh_{}.png", index), centred_on(stages->fresh, fresh_at));
    });
  }

 private:
  void write(const std::string& name, const Picture& picture) const {
    write_picture(job_, Path(source_.at("folder").text()) / name, picture.image);
  }

  std::set<const Node*> nodes_named(const Value& ids) const {
    std::set<const Node*> nodes;
    for (const Value& text : ids.one_or_many()) {
      for (const std::string& id : words(text.text())) {
        const Node* node = Drawing::find(root_, id);
        if (!node) text.fail(fmt::format("the vehicle has no group \"{}\"", id));
        nodes.insert(node);
      }
    }
    return nodes;
  }

  /// Selects the `wanted` elements in the order of painting, each once.
  static void collect(const Node& node, const std::set<const Node*>& wanted, Selection& selection, bool drawn = false) {
    if (selection.without.contains(&node)) drawn = false;
    if (!drawn && wanted.contains(&node)) {
      selection.nodes.push_back(&node);
      drawn = true;
    }
    for (const Node& child : node.children) collect(child, wanted, selection, drawn);
  }

  Job& job_;
  const Value& source_;
  const Drawing& drawing_;
  const Node& root_;
  Matrix view_;
  Picture whole_;
};

}  // namespace

void write_vehicle_pictures(Job& job, const Value& vehicle, const Drawing& drawing, const Node& root,
                            const Matrix& view, const VehicleRig& rig) {
  const Vehicle pictures(job, vehicle, drawing, root, view);
  pictures.write_whole();
  pictures.write_manifest(rig);
  if (vehicle.find("pieces")) pictures.write_pieces();
  if (vehicle.find("repair")) pictures.write_repair_spots();
}

}  // namespace wf::bake
