/*
 * Bakes the JSON members of each animation into a timeline over the figure's groups and returns
 * its tracks. For each source, timeline_of gathers the members inherited through "like", settles
 * the length, brings in what "hold" and "reverse" refer to and then applies the other members.
 * Sources may refer to each other in whatever order they stand, as a timeline is made on first
 * need and kept for the run.
 */
#include "bake/rig/animator.hpp"

#include <fmt/format.h>

#include "bake/rig/keys.hpp"
#include "bake/rig/motions.hpp"

namespace wf::bake {
namespace {

constexpr int longest_animation = 10000;
// Nested "like", "hold" and "reverse" references count together, so a cycle ends in an error
// instead of endless recursion.
constexpr int deepest_reference = 200;

class Animator {
 public:
  Animator(Job& job, const Figure& figure, const std::vector<const Value*>& sources)
      : job_(job), figure_(figure), sources_(sources) {}

  // Timelines are kept by the address of their source, so one that several others refer to is
  // baked once. It is stored only when finished, so a cycle never finds itself here and runs into
  // the depth limit in gather.
  const Timeline& timeline_of(const Value& source, int depth = 0) {
    if (const auto known = timelines_.find(&source); known != timelines_.end()) return known->second;
    std::vector<Entry> entries;
    gather(source, /*shared=*/false, depth, entries);
    const auto last = [&](const char* key) {
      const auto found =
          std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& each) { return each.value->key == key; });
      return found == entries.rend() ? nullptr : found->value;
    };

    const Timeline* reversed = last("reverse") ? &timeline_of(resolve(*last("reverse")), depth + 1) : nullptr;
    if (!last("frames") && !reversed) source.fail("\"frames\" is missing");
    // Without "frames" the length is that of the reversed animation. The timeline drops a
    // fraction: 12.5 gives 12.
    const double frames = last("frames") ? last("frames")->number() : reversed->frames();
    if (frames < 1 || frames > longest_animation) source.fail("\"frames\" is out of range");

    Timeline timeline(figure_, int(frames));
    if (last("hold")) timeline.hold(timeline_of(resolve(*last("hold")), depth + 1));
    if (reversed) timeline.reverse(*reversed);
    // Wheels come last, when all that moves them is known, and after them what their cranks carry.
    const auto rank = [](const Entry& each) {
      return each.value->key.ends_with(".roll") ? 1 : each.value->key.ends_with(".crank") ? 2 : 0;
    };
    // Stable, so members of equal rank keep their order: "wheel.roll", "body.x", "arm.y" become
    // "body.x", "arm.y", "wheel.roll".
    std::ranges::stable_sort(entries, std::less{}, rank);
    for (const Entry& entry : entries) apply(timeline, entry);
    return timelines_.emplace(&source, std::move(timeline)).first->second;
  }

 private:
  struct Entry {
    const Value* value;
    bool shared;  ///< From a kit file, which may name bones that this figure lacks.
  };

  /// Another animation by its name, or a shared set as "file#name".
  const Value& resolve(const Value& reference) {
    const std::string& name = reference.text();
    if (const auto mark = name.find('#'); mark != name.npos) {
      const Path file = resolve_reference(*reference.file, name.substr(0, mark));
      // Asking the job notes the file even when it is missing, so the job runs again once it
      // appears.
      if (!job_.exists(file)) reference.fail("there is no file " + file.string());
      if (!shared_files_.contains(file)) shared_files_.emplace(file, read_json(job_, file));
      if (const Value* set = shared_files_.at(file).find(name.substr(mark + 1))) return *set;
    }
    const auto found = std::ranges::find(sources_, name, &Value::key);
    if (found == sources_.end()) reference.fail(fmt::format("there is no animation \"{}\"", name));
    return **found;
  }

  /// Lists the members of an animation, after those of whatever it is like. One with the same key takes their place.
  void gather(const Value& source, bool shared, int depth, std::vector<Entry>& entries) {
    if (depth > deepest_reference) source.fail("this animation refers to itself");
    for (const Value& each : source.each("like")) {
      // The shared mark sticks: whatever a shared set is like counts as shared too, even under a
      // plain name, which is looked up in sources_.
      gather(resolve(each), shared || each.text().find('#') != std::string::npos, depth + 1, entries);
    }
    // If the base has "frames" 20 and "arm.y", and this source has "frames" 30, then "arm.y" stays
    // and only the 30 is left. Among several "like" references the later one wins in the same way.
    std::erase_if(entries, [&](const Entry& each) { return source.find(each.value->key); });
    for (const Value& member : source.members()) entries.push_back({&member, shared});
  }

  std::vector<int> groups_named(const std::string& patterns, const Entry& entry) const {
    std::vector<int> groups;
    for (const std::string& pattern : words(patterns)) {
      const auto found = figure_.groups_matching(pattern);
      if (found.empty() && !entry.shared) {
        std::set<std::string> known;
        for (const Figure::Group& group : figure_.groups) known.insert(group.name);
        entry.value->fail(fmt::format("there is no bone or slot \"{}\" among: {}", pattern, fmt::join(known, " ")));
      }
      groups.insert(groups.end(), found.begin(), found.end());
    }
    return groups;
  }

  void apply(Timeline& timeline, const Entry& entry) const {
    const Value& value = *entry.value;
    const std::string& key = value.key;
    if (key == "frames" || key == "like" || key == "hold" || key == "reverse") return;
    if (key == "show" || key == "hide") {
      for (const Value& names : value.one_or_many()) {
        for (const int group : groups_named(names.text(), entry)) {
          timeline.set_keyed(group, Channel::alpha, Timeline::Samples(timeline.frames() + 1, key == "show"));
        }
      }
      return;
    }

    // The last dot splits, so a bone's name may hold dots: "arm.left.y" gives "arm.left" and "y".
    const auto dot = key.rfind('.');
    if (dot == key.npos) value.fail(fmt::format("\"{}\" should be \"bone.channel\" or \"bone.motion\"", key));
    const std::string what = key.substr(dot + 1);
    const auto groups = groups_named(key.substr(0, dot), entry);
    // Each group is told its place among the matches, such as 0, 1 and 2 of 3. When a shared entry
    // matches nothing, the loop does not run and the member has no effect.
    for (int index = 0; index < std::ssize(groups); ++index) {
      const MotionTarget target{groups[index], index, int(groups.size())};
      if (!apply_keys(timeline, target.group, what, value) && !apply_motion(timeline, target, what, value)) {
        value.fail(fmt::format("\"{}\" is neither a channel nor a motion", what));
      }
    }
  }

  Job& job_;
  const Figure& figure_;
  const std::vector<const Value*>& sources_;
  // The nodes of a std::map never move. That matters because timelines_ is keyed by pointers into
  // these values, and timeline_of hands out references that must outlast later insertions.
  std::map<Path, Value> shared_files_;
  std::map<const Value*, Timeline> timelines_;
};

}  // namespace

std::vector<Skeleton::Animation> animate(Job& job, const Figure& figure, const std::vector<const Value*>& sources) {
  Animator animator(job, figure, sources);
  std::vector<Skeleton::Animation> animations;
  for (const Value* source : sources) {
    // Must come before the underscore test, which would skip this name in silence.
    if (source->key == "__setup") source->fail("\"__setup\" is the drawing itself and always exists");
    // Such a source is only a building block: it gets no animation of its own, but others can
    // refer to it.
    if (source->key.starts_with('_')) continue;
    if (std::ranges::count(animations, source->key, &Skeleton::Animation::name) > 0) {
      source->fail(fmt::format("there already is an animation \"{}\"", source->key));
    }
    const Timeline& timeline = animator.timeline_of(*source);
    animations.push_back({source->key, timeline.frames(), timeline.tracks()});
  }
  return animations;
}

}  // namespace wf::bake
