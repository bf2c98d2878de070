#include "bake/art/rolling_stock.hpp"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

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

/// How a family of puzzles names its pictures and stacks its pieces.
struct PuzzleStyle {
  std::string_view family;
  std::string_view pose;                  ///< the first animation, whose frame 1 gives the outline
  std::string_view contour, piece, slot;  ///< {0} the vehicle's name, {1} the piece's kind
  /// Depths count up, a higher one in front, from `lowest_depth` to `highest_depth`; else down, a lower one in front.
  bool later_higher = false;
  int lowest_depth = 0;
  int highest_depth = 0;
  /// The rows count from the middle of the vehicle at rest, not from that of the outline's pose.
  bool rows_from_rest = false;
};

constexpr PuzzleStyle railway_style{"railway", "action", "spr_c_{0}_0.png", "spr_p_{0}_{1}_0.png",
                                    "spr_pc_{0}_{1}_0.png"};
/// The dock raises the boat on its lift for the assembly: the boat's pose then stands higher than it floats.
constexpr PuzzleStyle island_style{"island", "dock_idle_4", "spr_c_{0}.png", "spr_p_{1}.png", "spr_pc_{1}.png", true, 1,
                                   6,        true};

class RailwayVehicle {
 public:
  RailwayVehicle(Job& job, const Value& source, const Skeleton& skeleton, const Drawing& drawing, const Node& root,
                 const Matrix& view, const PuzzleStyle& style)
      : job_(job), source_(source), drawing_(drawing), root_(root), view_(view), style_(style) {
    source.allow_only({"folder", "puzzle", "pieces", "markers", "games", "double"});
    folder_ = source.at("folder").text();
    name_ = folder_.filename();
    if (skeleton.animations.empty() || skeleton.animations.front().name != style.pose) {
      source.fail(fmt::format("a {} vehicle's first animation is \"{}\"", style.family, style.pose));
    }
    const Pose resting(skeleton, std::string(style.pose), 1);
    outline_ = resting.render(resting.bounds()).trimmed();
    if (outline_.empty()) source.fail("this vehicle comes out empty");
    middle_ = outline_.box().centre();
    if (style.rows_from_rest) {
      const Pose at_rest(skeleton);
      const Picture whole = at_rest.render(at_rest.bounds()).trimmed();
      const Point size_gap = {whole.box().width() - outline_.box().width(),
                              whole.box().height() - outline_.box().height()};
      if (std::abs(size_gap.x) > placing_tolerance || std::abs(size_gap.y) > placing_tolerance) {
        source.fail(fmt::format("\"{}\" must show the vehicle whole, as it stands at rest", style.pose));
      }
      middle_ = whole.box().centre();
    }
  }

  void write_contour(const Path& folder) const {
    write(folder, fmt::format(fmt::runtime(style_.contour), name_), silhouette(outline_, contour_style));
  }

  /// The vehicle's own puzzle. A boat that only ever stands behind another in the puzzle of two has none.
  void write_pieces(const VehicleRig& rig) const {
    const Value* pieces = source_.find("pieces");
    if (!pieces && !(style_.later_higher && source_.find("double"))) source_.fail("\"pieces\" is missing");
    if (!pieces) return;
    write_contour(folder_);
    write_pieces(rig, *pieces, folder_);
  }

  /// A second puzzle of the same vehicle, cut otherwise, in a folder of its own.
  void write_double(const VehicleRig& rig) const {
    const Value* other = source_.find("double");
    if (!other) return;
    if (!style_.later_higher) other->fail("only the island's puzzle has a double form");
    const Path folder = folder_.string() + "_double";
    write_contour(folder);
    write_pieces(rig, *other, folder);
  }

 private:
  void write_pieces(const VehicleRig& rig, const Value& pieces, const Path& folder) const {
    const auto& rows = pieces.list();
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
    const Point middle = middle_;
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
      table.push_back({int(row.number("kind", double(index))), offset, own, painted, row.find("depth")});
    }
    settle_depths(rows, table, style_);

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
      write(folder, fmt::format(fmt::runtime(style_.piece), name_, kind), piece);
      write(folder, fmt::format(fmt::runtime(style_.slot), name_, kind), silhouette(piece, slot_style));
    }
    write_manifest(table, rig, folder);
  }

  struct Placed {
    int kind;
    Point offset;  ///< from the outline's middle, as the room places it
    Point own;     ///< where the piece's own middle lies
    int painted;   ///< its place in the order of painting
    const Value* depth;
    int settled = 0;
  };

  /// Pieces painted later must be drawn in front of those painted before: a smaller depth in the railway, a higher
  /// one on the island.
  static void settle_depths(const std::vector<Value>& rows, std::vector<Placed>& table, const PuzzleStyle& style) {
    for (Placed& placed : table) {
      const int later =
          int(std::ranges::count_if(table, [&](const Placed& other) { return other.painted > placed.painted; }));
      const int earlier =
          int(std::ranges::count_if(table, [&](const Placed& other) { return other.painted < placed.painted; }));
      placed.settled = style.later_higher ? std::min(style.lowest_depth + earlier, style.highest_depth) : later;
      if (placed.depth) placed.settled = int(placed.depth->number());
      if (style.later_higher && (placed.settled < style.lowest_depth || placed.settled > style.highest_depth)) {
        rows[std::size_t(&placed - table.data())].fail(
            fmt::format("a depth lies from {} to {}", style.lowest_depth, style.highest_depth));
      }
    }
    for (std::size_t front = 0; front < table.size(); ++front) {
      for (const Placed& back : table) {
        if (back.painted >= table[front].painted) continue;
        if (!style.later_higher && back.settled < table[front].settled) {
          rows[front].fail(
              fmt::format("the drawing paints this piece in front of one of depth {}, so its depth must "
                          "not be above that",
                          back.settled));
        }
        if (style.later_higher && back.settled > table[front].settled) {
          rows[front].fail(
              fmt::format("the drawing paints this piece in front of one of depth {}, so its depth must "
                          "not be below that",
                          back.settled));
        }
      }
    }
  }

  void write_manifest(const std::vector<Placed>& table, const VehicleRig& rig, const Path& folder) const {
    ManifestPuzzle puzzle{.path = folder.string() + "/", .outline = outline_.box()};
    for (const Placed& placed : table) {
      puzzle.parts.push_back({.kind = placed.kind, .at = placed.offset, .depth = double(placed.settled)});
    }
    const std::string contour = (folder / fmt::format(fmt::runtime(style_.contour), name_)).string();
    write_vehicle_manifest(job_, source_, rig, {.contour = contour, .puzzle = puzzle, .folder = folder.string()});
  }

  void write(const Path& folder, const std::string& name, const Picture& picture) const {
    write_picture(job_, folder / name, picture.image);
  }

  Job& job_;
  const Value& source_;
  const Drawing& drawing_;
  const Node& root_;
  Matrix view_;
  const PuzzleStyle& style_;
  Point middle_;
  Path folder_;
  std::string name_;
  Picture outline_;
};

}  // namespace

void write_railway_vehicle(Job& job, const Value& vehicle, const VehicleRig& rig, const Drawing& drawing,
                           const Node& root, const Matrix& view) {
  const bool island = vehicle.text("puzzle", "") == "island";
  const RailwayVehicle pictures(job, vehicle, rig.skeleton_data, drawing, root, view,
                                island ? island_style : railway_style);
  pictures.write_pieces(rig);
  pictures.write_double(rig);
}

void write_train_cars(Job& job, const Value& train, const Skeleton& skeleton) {
  train.allow_only({"folder", "sound", "cars"});
  const Path folder = train.at("folder").text();
  const auto& cars = train.at("cars").list();
  parallel_for(cars.size(), [&](std::size_t index) {
    const Value& car = cars[index];
    car.allow_only({"index", "picture", "bone", "animation", "skin", "slot"});
    Picture standing;
    try {
      const Pose pose =
          Pose(skeleton, car.at("animation").text(), 0, car.text("skin", default_skin)).under(car.at("bone").text());
      standing = pose.render(pose.bounds()).trimmed();
    } catch (const std::runtime_error& error) {
      car.fail(error.what());
    }
    if (standing.empty()) car.fail("this car comes out empty");
    // The car stands on the rail, wherever the slot's height puts the middle of its picture.
    const Point slot = car.at("slot").point();
    const double off = std::abs(standing.box().centre().x - slot.x);
    if (off > placing_tolerance) car.fail(fmt::format("the car stands {:.0f} px beside its slot", off));
    const Picture picture = centred_on(standing, slot);
    const std::string& name = car.at("picture").text();
    write_picture(job, folder / (name + ".png"), picture.image);
    write_picture(job, folder / (name + "_slot.png"), silhouette(picture, contour_style).image);
  });

  // The train's manifest, beside the vehicles' own: its cars in the order in which the room offers them.
  const std::string name = train.file->parent_path().filename().string();
  nlohmann::ordered_json written = {
      {"name", name}, {"sound", train.at("sound").text()}, {"cars", nlohmann::json::array()}};
  for (const Value& car : cars) {
    const double number = car.at("index").number();
    if (number < 0 || number != std::floor(number)) car.at("index").fail("a car's index is a whole number");
    const Point slot = car.at("slot").point();
    written["cars"].push_back({{"index", static_cast<int>(number)},
                               {"picture", (folder / car.at("picture").text()).generic_string()},
                               {"bone", car.at("bone").text()},
                               {"animation", car.at("animation").text()},
                               {"slot", {slot.x, slot.y}}});
  }
  job.write(folder.parent_path() / name / "train.json", written.dump(2) + '\n');
}

}  // namespace wf::bake
