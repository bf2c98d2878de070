#include "bake/art/rolling_stock.hpp"

#include <fmt/format.h>

#include <map>

#include "bake/art/pieces.hpp"
#include "bake/output/pose.hpp"
#include "bake/output/writers.hpp"
#include "bake/pipeline/parallel.hpp"

namespace wf::bake {
namespace {

/// How far the middle of a piece or car may lie from the place that its row or slot gives it, in pixels.
constexpr double placing_tolerance = 16;
/// How far two pieces of one kind may differ in any channel of any pixel, of 255.
constexpr int likeness_tolerance = 12;

bool alike(const Picture& first, const Picture& second) {
  const Image& a = first.trimmed().image;
  const Image& b = second.trimmed().image;
  if (a.width != b.width || a.height != b.height) return false;
  for (std::size_t index = 0; index < a.pixels.size(); ++index) {
    if (std::abs(int(a.pixels[index] >> 24) - int(b.pixels[index] >> 24)) > likeness_tolerance ||
        !look_alike(a.pixels[index], b.pixels[index], likeness_tolerance)) {
      return false;
    }
  }
  return true;
}

Point rounded(Point point) { return {std::round(point.x), std::round(point.y)}; }

/// Numbers the elements in the order of painting.
void number_painting(const Node& node, std::map<const Node*, int>& order) {
  order.emplace(&node, int(order.size()));
  for (const Node& child : node.children) number_painting(child, order);
}

class RailwayVehicle {
 public:
  RailwayVehicle(Job& job, const Value& source, const Skeleton& skeleton, const Drawing& drawing, const Node& root,
                 const Matrix& view)
      : job_(job), source_(source), drawing_(drawing), root_(root), view_(view) {
    source.allow_only({"folder", "puzzle", "pieces", "markers", "games"});
    folder_ = source.at("folder").text();
    name_ = folder_.filename();
    if (skeleton.animations.empty() || skeleton.animations.front().name != "action") {
      source.fail("a railway vehicle's first animation is \"action\"");
    }
    const Pose resting(skeleton, "action", 1);
    outline_ = resting.render(resting.bounds()).trimmed();
    if (outline_.empty()) source.fail("this vehicle comes out empty");
  }

  void write_contour() const { write(fmt::format("spr_c_{}_0.png", name_), silhouette(outline_, contour_style)); }

  void write_pieces(const VehicleRig& rig) const {
    const auto& rows = source_.at("pieces").list();
    std::vector<std::set<const Node*>> groups;
    std::set<const Node*> taken;
    for (const Value& row : rows) {
      row.allow_only({"kind", "groups", "offset", "depth"});
      const auto& own = groups.emplace_back(nodes_named(root_, row.at("groups")));
      taken.insert(own.begin(), own.end());
    }
    std::vector<Selection> selections(rows.size());
    std::vector<Picture> drawn(rows.size());
    parallel_for(rows.size(), [&](std::size_t index) {
      selections[index] = piece_of(root_, groups[index], taken);
      drawn[index] = drawing_.render(selections[index], view_);
    });

    std::map<const Node*, int> painting;
    number_painting(root_, painting);
    const Point middle = outline_.box().centre();
    std::vector<Placed> table;
    for (std::size_t index = 0; index < rows.size(); ++index) {
      const Value& row = rows[index];
      if (drawn[index].empty()) row.fail("this piece comes out empty");
      const Point own = drawn[index].box().centre() - middle;
      const Point offset = row.find("offset") ? row.at("offset").point() : rounded(own);
      if (length(offset - own) > placing_tolerance) {
        row.fail(fmt::format("this piece's middle lies at ({}, {}) from the outline's, {:.0f} px from its row's place",
                             own.x, own.y, length(offset - own)));
      }
      int painted = int(painting.size());
      for (const Node* node : selections[index].nodes) painted = std::min(painted, painting.at(node));
      table.push_back({int(row.at("kind").number()), offset, own, painted, row.find("depth")});
    }
    settle_depths(rows, table);

    std::map<int, std::size_t> first_of_kind;
    for (std::size_t index = 0; index < rows.size(); ++index) {
      const auto [first, fresh] = first_of_kind.emplace(table[index].kind, index);
      if (fresh) continue;
      if (!alike(drawn[first->second], drawn[index]) ||
          length((table[index].offset - table[index].own) - (table[first->second].offset - table[first->second].own)) >
              1) {
        rows[index].fail(fmt::format("pieces of kind {} share their pictures, so they must look alike and lie alike",
                                     table[index].kind));
      }
    }
    for (const auto& [kind, index] : first_of_kind) {
      const Picture piece = centred_on(drawn[index], middle + table[index].offset);
      write(fmt::format("spr_p_{}_{}_0.png", name_, kind), piece);
      write(fmt::format("spr_pc_{}_{}_0.png", name_, kind), silhouette(piece, slot_style));
    }
    write_manifest(table, rig);
  }

 private:
  struct Placed {
    int kind;
    Point offset;  ///< from the outline's middle, as the room places it
    Point own;     ///< where the piece's own middle lies
    int painted;   ///< its place in the order of painting
    const Value* depth;
    int settled = 0;
  };

  /// A smaller depth is drawn in front, so the pieces painted later must not be deeper than those painted before.
  static void settle_depths(const std::vector<Value>& rows, std::vector<Placed>& table) {
    for (Placed& placed : table) {
      placed.settled =
          int(std::ranges::count_if(table, [&](const Placed& other) { return other.painted > placed.painted; }));
      if (placed.depth) placed.settled = int(placed.depth->number());
    }
    for (std::size_t front = 0; front < table.size(); ++front) {
      for (const Placed& back : table) {
        if (back.painted < table[front].painted && back.settled < table[front].settled) {
          rows[front].fail(
              fmt::format("the drawing paints this piece in front of one of depth {}, so its depth must "
                          "not be above that",
                          back.settled));
        }
      }
    }
  }

  void write_manifest(const std::vector<Placed>& table, const VehicleRig& rig) const {
    ManifestPuzzle puzzle{.path = folder_.string() + "/", .outline = outline_.box()};
    for (const Placed& placed : table) {
      puzzle.parts.push_back({.kind = placed.kind, .at = placed.offset, .depth = double(placed.settled)});
    }
    write_vehicle_manifest(job_, source_, rig,
                           {.contour = (folder_ / fmt::format("spr_c_{}_0.png", name_)).string(), .puzzle = puzzle});
  }

  void write(const std::string& name, const Picture& picture) const {
    write_picture(job_, folder_ / name, picture.image);
  }

  Job& job_;
  const Value& source_;
  const Drawing& drawing_;
  const Node& root_;
  Matrix view_;
  Path folder_;
  std::string name_;
  Picture outline_;
};

}  // namespace

void write_railway_vehicle(Job& job, const Value& vehicle, const VehicleRig& rig, const Drawing& drawing,
                           const Node& root, const Matrix& view) {
  const RailwayVehicle pictures(job, vehicle, rig.skeleton_data, drawing, root, view);
  pictures.write_contour();
  pictures.write_pieces(rig);
}

void write_train_cars(Job& job, const Value& train, const Skeleton& skeleton) {
  train.allow_only({"folder", "cars"});
  const Path folder = train.at("folder").text();
  const auto& cars = train.at("cars").list();
  parallel_for(cars.size(), [&](std::size_t index) {
    const Value& car = cars[index];
    car.allow_only({"picture", "bone", "animation", "skin", "slot"});
    Picture standing;
    try {
      const Pose pose =
          Pose(skeleton, car.at("animation").text(), 0, car.text("skin", default_skin)).under(car.at("bone").text());
      standing = pose.render(pose.bounds()).trimmed();
    } catch (const std::runtime_error& error) {
      car.fail(error.what());
    }
    if (standing.empty()) car.fail("this car comes out empty");
    const Point slot = car.at("slot").point();
    const double off = length(standing.box().centre() - slot);
    if (off > placing_tolerance) car.fail(fmt::format("the car stands {:.0f} px from its slot", off));
    const Picture picture = centred_on(standing, slot);
    const std::string& name = car.at("picture").text();
    write_picture(job, folder / (name + ".png"), picture.image);
    write_picture(job, folder / (name + "_slot.png"), silhouette(picture, contour_style).image);
  });
}

}  // namespace wf::bake
