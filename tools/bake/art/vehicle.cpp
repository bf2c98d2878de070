/*
 * Renders a vehicle once and derives its pictures from that: a silhouette, the collection picture
 * and, if the source has the keys for them, puzzle pieces with their slots and the stages of
 * repair spots. The function at the end builds a Vehicle, whose constructor checks the keys and
 * renders the whole, and then calls its write methods in turn. Pieces and spots are worked on in
 * parallel, by const methods in which each index writes files of its own. The manifest repeats the
 * file names used by the other methods, so the two must change together.
 */
#include "bake/art/vehicle.hpp"

#include <fmt/format.h>

#include "bake/art/manifest.hpp"
#include "bake/art/pieces.hpp"
#include "bake/art/retouch.hpp"
#include "bake/output/writers.hpp"
#include "bake/pipeline/parallel.hpp"

namespace wf::bake {
namespace {

/// How far the middle of the drawing may lie from its origin, in pixels.
constexpr double centring_tolerance = 1;
constexpr double usual_spot_size = 88;

class Vehicle {
 public:
  // Keeps references to all but the view, so the arguments must outlive the object.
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
    // A vehicle from -100 to 103 has its centre at 1.5 and fails; one from -100 to 102 has it at 1
    // and passes.
    if (std::abs(box.centre().x) > centring_tolerance) {
      source_.fail(
          fmt::format("the vehicle reaches from x {} to {}; it must be centred on its origin", box.left, box.right));
    }
    write("contour.png", silhouette(centred_on(whole_, {box.centre().x, 0}), contour_style));
    write("collection.png", whole_);
  }

  void write_pieces() const {
    const auto& rows = source_.at("pieces").list();
    // Gathered from all rows before the first piece is cut, since each call of piece_of is given
    // the full set. From then on the threads only read it.
    std::set<const Node*> taken;
    for (const Value& row : rows) {
      row.allow_only({"groups", "at", "kind", "depth"});
      for (const Node* node : nodes_named(row.at("groups"))) taken.insert(node);
    }
    parallel_for(rows.size(), [&](std::size_t index) {
      const Value& row = rows[index];
      const Picture drawn = drawing_.render(piece_of(root_, nodes_named(row.at("groups")), taken), view_);
      if (drawn.empty()) row.fail("this piece comes out empty");
      const Picture piece = centred_on(drawn, row.at("at").point());
      // The puzzle numbers its pictures against the order of its table.
      const std::size_t number = rows.size() - 1 - index;
      // With five rows, row 0 becomes part_4 and row 4 becomes part_0.
      write(fmt::format("parts/part_{}.png", number), piece);
      write(fmt::format("parts/part_place_{}.png", number), silhouette(piece, slot_style));
    });
  }

  void write_manifest(const VehicleRig& rig) const {
    const std::string folder = source_.at("folder").text();
    std::optional<ManifestPuzzle> puzzle;
    if (const Value* pieces = source_.find("pieces")) {
      puzzle.emplace().path = folder + "/parts/";
      // The index advances even for a row that gives its own kind, as the default is evaluated
      // either way. Kinds of none, 7 and none come out as 0, 7 and 2. The parts stay in table
      // order here, unlike the numbers in the picture names.
      for (std::size_t index = 0; const Value& row : pieces->list()) {
        puzzle->parts.push_back({.kind = static_cast<int>(row.number("kind", static_cast<double>(index++))),
                                 .at = row.at("at").point(),
                                 .depth = row.number("depth", 0)});
      }
    }
    write_vehicle_manifest(
        job_, source_, rig,
        {.contour = folder + "/contour.png", .collection = folder + "/collection.png", .puzzle = puzzle});
  }

  void write_repair_spots() const {
    Selection panels;
    if (source_.find("body")) panels = piece_of(root_, nodes_named(source_.at("body")), {});
    // Without a "body", or with one that selects no nodes, the whole vehicle counts as the body.
    const Picture body = panels.nodes.empty() ? whole_ : drawing_.render(panels, view_);
    const auto& spots = source_.at("repair").list();
    parallel_for(spots.size(), [&](std::size_t index) {
      const Value& spot = spots[index];
      spot.allow_only({"rust", "polish", "fresh", "size", "paint"});
      const Point rust_at = spot.at("rust").point();
      // Each point falls back on the one before it: with rust alone all three stages share its
      // point, and with rust and polish the fresh stage uses polish's.
      const Point polish_at = spot.find("polish") ? spot.at("polish").point() : rust_at;
      const Point fresh_at = spot.find("fresh") ? spot.at("fresh").point() : polish_at;
      // All three stages are cut at the rust point. The other two points only decide what their
      // pictures are centred on.
      const auto stages = repair_stages(whole_, body, rust_at, spot.number("size", usual_spot_size));
      // This must not return, as the lines below dereference the stages.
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

  // The qualifier is needed: inside the class this method hides the function of the same name.
  std::set<const Node*> nodes_named(const Value& ids) const { return bake::nodes_named(root_, ids); }

  Job& job_;
  const Value& source_;
  const Drawing& drawing_;
  const Node& root_;
  Matrix view_;
  Picture whole_;
};

}  // namespace

// The whole goes first, so a vehicle that is off centre fails before its manifest, pieces or spots
// are begun.
void write_vehicle_pictures(Job& job, const Value& vehicle, const Drawing& drawing, const Node& root,
                            const Matrix& view, const VehicleRig& rig) {
  const Vehicle pictures(job, vehicle, drawing, root, view);
  pictures.write_whole();
  pictures.write_manifest(rig);
  if (vehicle.find("pieces")) pictures.write_pieces();
  if (vehicle.find("repair")) pictures.write_repair_spots();
}

}  // namespace wf::bake
