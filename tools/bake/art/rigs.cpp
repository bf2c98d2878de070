/*
 * Turns the rigs of one file into skeletons, stills and vehicle pictures. The rigs are baked in
 * parallel and share one cache of drawings. Each Rig first finds the additions that other files
 * make to its skeletons, then reads its drawing into a Figure, animates it and renders the skins.
 * The finished Skeleton is written first, and the stills and other pictures are made after it. A
 * rig that only adds to another is merely checked here.
 */
#include "bake/art/rigs.hpp"

#include <fmt/format.h>

#include <list>

#include "bake/art/pictures.hpp"
#include "bake/art/rolling_stock.hpp"
#include "bake/art/vehicle.hpp"
#include "bake/output/pose.hpp"
#include "bake/output/writers.hpp"
#include "bake/pipeline/parallel.hpp"
#include "bake/rig/animator.hpp"

namespace wf::bake {
namespace {

const std::string rig_suffix = ".rig.json";

/// The rig file's path with another ending.
Path beside(const Path& rig_file, const std::string& ending) {
  // art/a/bus.rig.json with ".svg" gives art/a/bus.svg. The path has to end in `rig_suffix`, whose
  // length is cut off.
  const std::string name = rig_file;
  return name.substr(0, name.size() - rig_suffix.size()) + ending;
}

std::string in_quotes(const std::string& text) { return '"' + text + '"'; }

/// The drawings that one rig file needs, each styled once.
class Drawings {
 public:
  explicit Drawings(Job& job) : job_(job) {}

  const Drawing& get(const Path& file, const std::string& recolouring) {
    // The lock is held while a drawing loads, so a second rig that asks for it waits and then
    // shares it. A map never moves its entries, so the references handed out hold as long as this
    // object lives.
    const std::scoped_lock lock(mutex_);
    return drawings_.try_emplace({file, recolouring}, job_, file, recolouring).first->second;
  }

 private:
  Job& job_;
  std::mutex mutex_;
  std::map<std::pair<Path, std::string>, Drawing> drawings_;
};

/// One rig, with whatever others add to it.
class Rig {
 public:
  Rig(Job& job, Drawings& drawings, const Value& source) : job_(job), drawings_(drawings), source_(source) {
    source.allow_only({"skeleton", "drawing", "root", "origin", "scale", "recolour", "skins", "animations", "pictures",
                       "vehicle", "train"});
    scale_ = source.number("scale", 1);
    // bake() divides by the scale.
    if (scale_ <= 0) source.fail("\"scale\" must be above 0");
    if (const Value* paths = source.find("skeleton")) {
      for (const Value& path : paths->one_or_many()) {
        if (!path.text().ends_with(".json")) path.fail("a skeleton's path ends in .json");
        paths_.push_back(path.text());
      }
    } else {
      // art/a/bus.rig.json makes a/bus.json unless told otherwise; check_addition() relies on the
      // same rule.
      paths_.push_back(beside(*source.file, ".json").lexically_relative("art"));
    }
    find_additions();
  }

  void bake() {
    const Figure figure = read_figure("");
    Skeleton skeleton{.bones = figure.bones, .polygons = figure.polygons};
    // Attachments refer to slots by index, so these must keep the figure's order.
    for (const Figure::Slot& slot : figure.slots) {
      const Figure::Group& group = figure.groups[slot.group];
      skeleton.slots.push_back({group.name, group.bone, slot.resting, figure.resting_alpha(slot.group)});
    }
    skeleton.animations = animate(job_, figure, animation_sources());
    add_skins(skeleton, figure);
    if (skeleton.pictures.empty()) source_.fail("this skeleton comes out empty");

    try {
      for (const std::string& path : paths_) write_skeleton(job_, path, skeleton);
      if (const Value* stills = source_.find("pictures")) {
        for (const Value& still : stills->members()) write_still(skeleton, still);
      }
    } catch (const SourceError&) {
      throw;
    } catch (const std::runtime_error& error) {
      source_.fail(error.what());
    }
    if (const Value* vehicle = source_.find("vehicle")) {
      const Subject subject = subject_of(source_, "");
      const VehicleRig rig{.skeleton = paths_.front(), .skeleton_data = skeleton, .scale = scale_};
      if (const std::string puzzle = vehicle->text("puzzle", ""); puzzle == "railway" || puzzle == "island") {
        write_railway_vehicle(job_, *vehicle, rig, subject.drawing, subject.root, subject.view);
      } else {
        // Undoes the scale in the view, so these pictures keep the drawing's own size: at scale 2
        // a point 10 units from the origin lies at 20 in the skeleton and at 10 here.
        write_vehicle_pictures(job_, *vehicle, subject.drawing, subject.root,
                               Matrix::scaling(1 / scale_) * subject.view, rig);
      }
    }
    if (const Value* train = source_.find("train")) write_train_cars(job_, *train, skeleton);
  }

 private:
  struct Subject {
    const Drawing& drawing;
    const Node& root;
    Matrix view;
  };

  void find_additions() {
    std::set<Path> files;
    for (const auto& [file, line] : job_.search("art", rig_suffix, in_quotes("add_to"))) {
      for (const std::string& path : paths_) {
        // The search yields single lines, so an addition has to name its skeleton on the same line
        // as "add_to".
        if (line.find(in_quotes(path)) != line.npos) files.insert(file);
      }
    }
    for (const Path& file : files) {
      for (const Value& rig : addition_files_.emplace_back(read_json(job_, file)).one_or_many()) {
        if (std::ranges::count(paths_, rig.text("add_to", "")) > 0) additions_.push_back(&rig);
      }
    }
  }

  static Path drawing_file(const Value& rig) {
    return rig.find("drawing") ? resolve_reference(*rig.file, rig.at("drawing").text()) : beside(*rig.file, ".svg");
  }

  Subject subject_of(const Value& rig, const std::string& recolouring) const {
    if (!job_.exists(drawing_file(rig))) rig.fail("there is no drawing " + drawing_file(rig).string());
    // Part of the cache's key: rigs and skins with the same colours share one styled drawing.
    const Drawing& drawing = drawings_.get(drawing_file(rig), rig.text("recolour", "") + ' ' + recolouring);
    const Node* root = rig.find("root") ? Drawing::find(drawing.root(), rig.at("root").text()) : &drawing.root();
    if (!root) rig.at("root").fail("the drawing has no group " + in_quotes(rig.at("root").text()));
    // The rig's own origin wins over the one marked in the drawing; with neither it is (0, 0).
    const Point origin = rig.find("origin") ? rig.at("origin").point() : root->point("data-origin").value_or(Point{});
    // Moves the origin to zero before scaling. With the origin at (10, 20) on the page and scale
    // 2, the page's (15, 20) comes out at (10, 0).
    return {drawing, *root, Matrix::scaling(scale_) * Matrix::moving(root->to_page * origin * -1)};
  }

  Figure read_figure(const std::string& recolouring) const {
    const Subject own = subject_of(source_, recolouring);
    Figure figure(own.drawing, own.root, own.view, scale_);
    for (const Value* addition : additions_) {
      // An addition may bring animations alone. If it names a drawing, that must exist, and
      // subject_of() fails otherwise.
      if (!addition->find("drawing") && !job_.exists(drawing_file(*addition))) continue;
      // Props keep their own colours in each skin, so the skin's recolouring is not passed on.
      const Subject props = subject_of(*addition, "");
      figure.add_props(props.drawing, props.root, props.view);
    }
    return figure;
  }

  std::vector<const Value*> animation_sources() const {
    // The rig's own animations lead, as a railway vehicle demands a certain first one.
    std::vector<const Value*> rigs{&source_};
    rigs.insert(rigs.end(), additions_.begin(), additions_.end());
    std::vector<const Value*> sources;
    for (const Value* rig : rigs) {
      if (!rig->find("animations")) continue;
      for (const Value& animation : rig->at("animations").members()) sources.push_back(&animation);
    }
    return sources;
  }

  void add_skins(Skeleton& skeleton, const Figure& figure) const {
    // Has to come first: add_skin() compares the others with the front skin.
    add_skin(skeleton, figure, default_skin);
    const Value* listed = source_.find("skins");
    if (listed) {
      for (const Value& skin : listed->members()) {
        if (skin.key == default_skin) skin.fail("the default skin is the drawing itself; \"recolour\" changes it");
        add_skin(skeleton, read_figure(skin.text()), skin.key);
      }
    }
    for (const std::string& skin : figure.skins) {
      if (!listed || !listed->find(skin)) add_skin(skeleton, figure, skin);
    }
  }

  /// Pictures lie on the skeleton's pixel grid, so that the rest pose is as crisp as the drawing.
  static Picture render(const Figure& figure, int slot, const Figure::Attachment& attachment, const std::string& skin) {
    const Matrix& bone = figure.bone_placements[figure.groups[figure.slots[slot].group].bone];
    // With a bone at x = 12.3 the offset is 0.3. What lies 0.7 from the bone then lands on 1, a
    // whole pixel just as at 13 in the rest pose, and adding the offset to the origin puts the
    // picture back.
    const Point off_grid{bone.e - std::floor(bone.e), bone.f - std::floor(bone.f)};
    Picture picture = attachment.drawing->render({.nodes = attachment.nodes, .skin = skin},
                                                 Matrix::moving(off_grid) * bone.inverse() * attachment.view);
    picture.origin = picture.origin + off_grid;
    return picture;
  }

  /// A skin holds only what differs from the default one.
  static void add_skin(Skeleton& skeleton, const Figure& figure, const std::string& name) {
    std::vector<std::pair<int, const Figure::Attachment*>> wanted;
    for (int slot = 0; slot < std::ssize(figure.slots); ++slot) {
      for (const Figure::Attachment& attachment : figure.slots[slot].attachments)
        wanted.emplace_back(slot, &attachment);
    }
    std::vector<Picture> pictures(wanted.size());
    // Rendered in any order, but appended below in the order of `wanted`, so the result does not
    // depend on the threads.
    parallel_for(wanted.size(), [&](std::size_t index) {
      pictures[index] = render(figure, wanted[index].first, *wanted[index].second, name);
    });

    skeleton.skins.push_back({name});
    for (std::size_t index = 0; index < wanted.size(); ++index) {
      const Skeleton::Attachment entry{wanted[index].first, wanted[index].second->name, int(skeleton.pictures.size())};
      Picture& picture = pictures[index];
      const auto& defaults = skeleton.skins.front().attachments;
      const auto usual = std::ranges::find_if(defaults, [&](const Skeleton::Attachment& each) {
        return each.slot == entry.slot && each.name == entry.name;
      });
      // Skipped are empty pictures that the default skin lacks too, and pictures equal to the
      // default's.
      if (usual == defaults.end() ? picture.empty() : skeleton.pictures[usual->picture] == picture) continue;
      // An empty picture still needs an entry, or the default one would show through, so it
      // becomes a clear square.
      if (picture.empty()) picture.image = Image(density, density);
      skeleton.skins.back().attachments.push_back(entry);
      skeleton.pictures.push_back(std::move(picture));
    }
  }

  void write_still(const Skeleton& skeleton, const Value& still) const {
    still.allow_only({"animation", "frame", "skin", "scale", "box", "keep_origin"});
    const Pose pose(skeleton, still.text("animation", ""), int(still.number("frame", 0)),
                    still.text("skin", default_skin));
    const double scale = still.number("scale", 1);
    const Picture picture =
        still.find("box") ? pose.render(still.at("box").box(), scale) : pose.render(pose.bounds(), scale).trimmed();
    if (picture.image.inked().empty()) still.fail(still.key + " comes out empty");
    PictureMeta meta;
    if (still.flag("keep_origin")) meta.origin = picture.origin;
    write_picture(job_, still.key, picture.image, meta);
  }

  Job& job_;
  Drawings& drawings_;
  const Value& source_;
  double scale_ = 1;
  std::vector<std::string> paths_;
  // A list, because `additions_` points into its values and a vector would move them as it grows.
  std::list<Value> addition_files_;
  std::vector<const Value*> additions_;
};

/// An addition is baked with the skeleton that it names, so here it is enough to know that there is one.
void check_addition(Job& job, const Value& rig) {
  rig.allow_only({"add_to", "drawing", "root", "origin", "recolour", "animations"});
  const std::string& target = rig.at("add_to").text();
  const auto mentions = job.search("art", rig_suffix, in_quotes(target));
  // A line without "add_to" that names the skeleton counts as its maker. Else the file that would
  // make it by default must exist: a/bus.json needs art/a/bus.rig.json.
  const auto is_own = [](const Job::Match& match) { return match.line.find(in_quotes("add_to")) == match.line.npos; };
  if (std::ranges::none_of(mentions, is_own) && !job.exists(("art" / Path(target)).replace_extension(rig_suffix))) {
    rig.at("add_to").fail("no rig makes the skeleton " + target);
  }
}

}  // namespace

bool is_rig(const Path& file) { return is_exported_art(file) && file.string().ends_with(rig_suffix); }

void bake_rigs(Job& job) {
  const Value file = read_json(job, job.source());
  const auto rigs = file.one_or_many();
  Drawings drawings(job);
  // `rigs` and `drawings` have to outlive the loop, since each Rig keeps references into them.
  parallel_for(rigs.size(), [&](std::size_t index) {
    if (rigs[index].find("add_to")) return check_addition(job, rigs[index]);
    Rig(job, drawings, rigs[index]).bake();
  });
}

}  // namespace wf::bake
