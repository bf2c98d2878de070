/*
 * Parses a skeleton's JSON into a Skeleton, checking numbers, list lengths and indices as they are
 * read, so that indices stored in the result fit the lists they refer to. Sections are read in
 * order of dependence, each checked against those already filled. Pixels come from the caller:
 * read_parts gathers the areas wanted of each page and has the PageCutter make pictures of them. A
 * check that fails, or JSON of the wrong shape, ends the whole reading.
 */
#include "engine/graphics/skeleton/reader.hpp"

#include <nlohmann/json.hpp>

#include "engine/graphics/pictures/load_error.hpp"
#include "platform/files/parse_json.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;
using Channel = Skeleton::Channel;

constexpr int format_version = 1;
// Small enough that a number that has passed fits an int, which whole() relies on for its cast.
constexpr double max_number = 1e7;
constexpr int max_frames = 36000;
constexpr int max_page_side = 16384;
constexpr std::size_t max_pages = 64;
constexpr std::size_t max_skins = 256;
constexpr std::size_t max_items = 4096;

double number(const Json& json) {
  const double value = json.get<double>();
  require(std::abs(value) <= max_number, "absurd number");
  return value;
}

double number(const Json& object, const char* key, double otherwise) {
  return object.contains(key) ? number(object[key]) : otherwise;
}

Vec2 point(const Json& json) { return {number(json.at(0)), number(json.at(1))}; }

// Accepts 3 and 3.0 alike but not 3.5; both bounds are included.
int whole(const Json& json, int least, int most) {
  const double value = number(json);
  require(value >= least && value <= most && value == std::floor(value), "an index or a size is out of range");
  return static_cast<int>(value);
}

// For an empty list the upper bound is -1, below the least of 0, so no index passes.
template <class Items>
int index_in(const Items& items, const Json& json) {
  return whole(json, 0, static_cast<int>(items.size()) - 1);
}

std::string name_or_none(const Json& json) { return json.is_null() ? "" : json.get<std::string>(); }

/// A list that is left out is empty.
std::span<const Json> list(const Json& object, const char* key, std::size_t most = max_items) {
  // The span looks into the JSON itself, so the parsed document must outlive it.
  if (!object.contains(key)) return {};
  const auto& items = object[key].get_ref<const Json::array_t&>();
  require(items.size() <= most, "absurdly long list");
  return items;
}

// The four numbers are left, top, width and height: [10, 0, 32, 16] is 32 by 16 pixels from (10,
// 0). A side must be at least 1, while a corner may be 0.
Rect read_area(const Json& rect) {
  const auto pixels = [&](int index, int least) { return 1.0 * whole(rect.at(index), least, max_page_side); };
  return Rect::at({pixels(0, 0), pixels(1, 0)}, {pixels(2, 1), pixels(3, 1)});
}

// Works in two passes so that each page is cut once, however many pictures lie on it. The first
// makes the parts in file order and notes, by page, their areas and indices: pictures on pages 0,
// 1, 0 give page 0 the owners 0 and 2. The second cuts the pages and puts each picture back into
// its part.
std::vector<Skeleton::Part> read_parts(const Json& file, const PageCutter& cut_page) {
  const auto pages = list(file, "pages", max_pages);
  std::vector<std::vector<Rect>> areas(pages.size());
  std::vector<std::vector<std::size_t>> owners(pages.size());
  std::vector<Skeleton::Part> parts;
  for (const Json& json : list(file, "pictures")) {
    const int page = index_in(pages, json.at("page"));
    const Rect area = read_area(json.at("rect"));
    areas[page].push_back(area);
    owners[page].push_back(parts.size());
    const Transform scaled = Transform::of({.scale = both(number(json, "scale", 1))});
    // The file gives the origin from the area's corner, but the transform starts from page pixels,
    // so the corner is added: (10, 0) and (4, 8) make (14, 8).
    parts.push_back({.to_bone = scaled.about(area.top_left() + point(json.at("origin")))});
  }
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const auto name = pages[page].get<std::string>();
    require(name.find_first_of("/\\") == std::string::npos, "a page does not lie beside its skeleton");
    std::vector<Picture> pictures = cut_page(name, areas[page]);
    // This relies on the cutter returning pictures in the order of the areas, and no more than
    // there are areas.
    for (std::size_t i = 0; i < pictures.size(); ++i) parts[owners[page][i]].picture = std::move(pictures[i]);
  }
  return parts;
}

// Must be called in file order, with the bones before this one already in `so_far`. The first bone
// can therefore name no parent. Values left out give a bone at its parent's place, unturned and at
// full scale.
Skeleton::Bone read_bone(const Json& json, const Skeleton& so_far) {
  Skeleton::Bone bone{.name = json.at("name").get<std::string>()};
  // Only an earlier bone can be a parent, which rules out cycles.
  if (json.contains("parent") && !json["parent"].is_null()) bone.parent = index_in(so_far.bones, json["parent"]);
  bone.rest = {{number(json, "x", 0), number(json, "y", 0)},
               {number(json, "scale_x", 1), number(json, "scale_y", 1)},
               number(json, "angle", 0)};
  return bone;
}

Skeleton::Slot read_slot(const Json& json, const Skeleton& skeleton) {
  // An attachment that is left out and one that is null both become the empty name.
  return {json.at("name").get<std::string>(), index_in(skeleton.bones, json.at("bone")),
          json.contains("attachment") ? name_or_none(json["attachment"]) : "", number(json, "alpha", 1)};
}

Skeleton::Skin read_skin(const Json& json, const Skeleton& skeleton) {
  Skeleton::Skin skin{.name = json.at("name").get<std::string>()};
  // There is one map for each slot, even if the skin has nothing for it, because
  // Figure::set_attachment looks into parts by slot index without a check.
  skin.parts.resize(skeleton.slots.size());
  for (const Json& attachment : list(json, "attachments")) {
    auto& named = skin.parts[index_in(skeleton.slots, attachment.at("slot"))];
    // If a slot has the same name twice in one skin, the later entry wins.
    named[attachment.at("name").get<std::string>()] = index_in(skeleton.parts, attachment.at("picture"));
  }
  return skin;
}

Skeleton::Polygon read_polygon(const Json& json, const Skeleton& skeleton) {
  Skeleton::Polygon polygon{.bone = index_in(skeleton.bones, json.at("bone"))};
  for (const Json& corner : list(json, "points")) polygon.points.push_back(point(corner));
  return polygon;
}

// Reads [frame, value] pairs. The least frame allowed is that of the key before, so frames never
// go back but may repeat, and the last may equal the length: with 10 frames, 0, 4, 4, 10 passes,
// and 4 followed by 3 does not.
template <class Value>
std::vector<Skeleton::Key<Value>> read_keys(const Json& track, int frames, Value (*read_value)(const Json&)) {
  std::vector<Skeleton::Key<Value>> keys;
  for (const Json& key : list(track, "keys", max_frames)) {
    keys.push_back({whole(key.at(0), keys.empty() ? 0 : keys.back().frame, frames), read_value(key.at(1))});
  }
  // With this check, whoever reads a track can count on a first key.
  require(!keys.empty(), "a track has no keys");
  return keys;
}

Channel channel_named(std::string_view name) {
  if (name == "x") return Channel::x;
  if (name == "y") return Channel::y;
  if (name == "angle") return Channel::angle;
  if (name == "scale_x") return Channel::scale_x;
  if (name == "scale_y") return Channel::scale_y;
  require(name == "alpha", "unknown channel");
  return Channel::alpha;
}

// The frame count is read first, since it bounds the keys of each track. A track's target is a
// slot index for attachments and alpha and a bone index for the other channels, so it means
// nothing without the channel.
Skeleton::Animation read_animation(const Json& json, const Skeleton& skeleton) {
  Skeleton::Animation animation{json.at("name").get<std::string>(), whole(json.at("frames"), 1, max_frames)};
  for (const Json& track : list(json, "tracks")) {
    const auto name = track.at("channel").get<std::string>();
    if (name == "attachment") {
      // Attachment keys hold names instead of numbers, so they go into a list of their own; a null
      // name becomes the empty one.
      animation.attachment_tracks.push_back(
          {index_in(skeleton.slots, track.at("slot")), read_keys(track, animation.frames, name_or_none)});
      continue;
    }
    const Channel channel = channel_named(name);
    const int target = channel == Channel::alpha ? index_in(skeleton.slots, track.at("slot"))
                                                 : index_in(skeleton.bones, track.at("bone"));
    // Naming double explicitly picks the overload of number() that takes a single value.
    animation.tracks.push_back({target, channel, read_keys<double>(track, animation.frames, number)});
  }
  return animation;
}

}  // namespace

Skeleton read_skeleton(std::string_view text, const PageCutter& cut_page) {
  const Json file = parse_json(text);
  // A file without the version counts as 0 and is refused before any page is cut.
  require(number(file, "skeleton", 0) == format_version, "not a skeleton");
  Skeleton skeleton;
  // The order matters: slots are checked against bones, skins against slots and parts, and
  // polygons and animations against bones or slots. Read too early, a section would find an empty
  // list, and its first index would fail.
  skeleton.parts = read_parts(file, cut_page);
  for (const Json& json : list(file, "bones")) skeleton.bones.push_back(read_bone(json, skeleton));
  for (const Json& json : list(file, "slots")) skeleton.slots.push_back(read_slot(json, skeleton));
  for (const Json& json : list(file, "skins", max_skins)) skeleton.skins.push_back(read_skin(json, skeleton));
  for (const Json& json : list(file, "polygons")) skeleton.polygons.push_back(read_polygon(json, skeleton));
  for (const Json& json : list(file, "animations")) skeleton.animations.push_back(read_animation(json, skeleton));
  return skeleton;
}

}  // namespace wf
