/*
 * Turns baked files back into pictures and skeletons. A picture comes from the dense image beside
 * the named file, with its origin from an optional `.meta` file. A skeleton comes from one JSON
 * file, whose pages are loaded first because its pictures are cut out of them. The lists keep the
 * order of the file, since bones, slots and pictures are referred to by index.
 */
#include "bake/view/baked.hpp"

#include <nlohmann/json.hpp>

#include "bake/image/canvas.hpp"
#include "bake/pipeline/files.hpp"
#include "bake/pipeline/json.hpp"

namespace wf::bake {
namespace {

using Json = nlohmann::json;

Point point_of(const Json& pair) { return {pair.at(0), pair.at(1)}; }

// Null, or anything else that is not a string, means no name: an empty slot or a key that carries
// a number.
std::optional<std::string> name_of(const Json& name) {
  return name.is_string() ? std::optional(name.get<std::string>()) : std::nullopt;
}

Image load_dense(const Path& file) { return load_png(Path(file).replace_extension() += "@2x.png"); }

Skeleton::Track track_of(const Json& json) {
  const auto name = std::ranges::find(channel_names, json.at("channel").get<std::string>());
  Skeleton::Track track{json.value("bone", json.value("slot", 0)), Skeleton::Channel(name - channel_names)};
  for (const Json& key : json.at("keys")) {
    // The second item of a key is a number or a name; the field for the other stays 0 or empty.
    track.keys.push_back({key.at(0), key.at(1).is_number() ? key.at(1).get<double>() : 0, name_of(key.at(1))});
  }
  return track;
}

}  // namespace

bool is_picture_or_skeleton(const Path& file) {
  if (file.extension() == ".json") return read_file(file).value_or("").starts_with("{\"skeleton\"");
  // `car.0.png` counts as a page if `car.json` lies beside it.
  const bool is_page =
      file.stem().has_extension() && exists(file.parent_path() / file.stem().replace_extension(".json"));
  return file.extension() == ".png" && !is_page && !file.stem().string().ends_with("@2x");
}

Picture load_picture(const Path& file) {
  Picture picture{load_dense(file)};
  const Json meta = parse_json(read_file(Path(file).replace_extension(".meta")).value_or("{}"));
  // A strip 400 wide with 4 frames has its middle at x = 50, in the first frame. Without a `.meta`
  // file there is one frame.
  const Point middle{picture.box().width() / meta.value("frames", 1) / 2, picture.box().height() / 2};
  picture.origin = meta.contains("origin") ? point_of(meta["origin"]) : middle;
  return picture;
}

Skeleton load_skeleton(const Path& file) {
  const auto text = read_file(file);
  if (!text) throw std::runtime_error("there is no skeleton " + file.string());
  const Json json = parse_json(*text);
  std::vector<Picture> pages;
  for (const Json& page : json.at("pages")) pages.push_back({load_dense(file.parent_path() / page.get<std::string>())});

  Skeleton skeleton;
  for (const Json& each : json.at("pictures")) {
    const Json& rect = each.at("rect");
    const Picture cut = pages.at(each.at("page")).reframed(Box::at(rect.at(0), rect.at(1), rect.at(2), rect.at(3)));
    // Only the image of the cut is kept; its origin comes from the JSON.
    skeleton.pictures.push_back({cut.image, point_of(each.at("origin"))});
  }
  for (const Json& each : json.at("bones")) {
    // What a bone leaves out gets a neutral value: no parent, no shift or turn, a scale of 1.
    skeleton.bones.push_back({each.at("name"),
                              each.contains("parent") ? std::optional(each["parent"].get<int>()) : std::nullopt,
                              {each.value("x", 0.0), each.value("y", 0.0)},
                              each.value("angle", 0.0),
                              {each.value("scale_x", 1.0), each.value("scale_y", 1.0)}});
  }
  for (const Json& each : json.at("slots")) {
    skeleton.slots.push_back({each.at("name"), each.at("bone"), name_of(each.at("attachment")), each.at("alpha")});
  }
  for (const Json& each : json.at("skins")) {
    Skeleton::Skin& skin = skeleton.skins.emplace_back(Skeleton::Skin{each.at("name")});
    for (const Json& entry : each.at("attachments")) {
      skin.attachments.push_back({entry.at("slot"), entry.at("name"), entry.at("picture")});
    }
  }
  for (const Json& each : json.at("polygons")) {
    Skeleton::Polygon& polygon = skeleton.polygons.emplace_back(Skeleton::Polygon{each.at("name"), each.at("bone")});
    for (const Json& point : each.at("points")) polygon.points.push_back(point_of(point));
  }
  for (const Json& each : json.at("animations")) {
    auto& animation = skeleton.animations.emplace_back(Skeleton::Animation{each.at("name"), each.at("frames")});
    for (const Json& track : each.at("tracks")) animation.tracks.push_back(track_of(track));
  }
  return skeleton;
}

}  // namespace wf::bake
