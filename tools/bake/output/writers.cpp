/*
 * Writes baked pictures and skeletons through a Job. write_picture gives each image at half and at
 * full size, with a .meta file where something is unusual. write_skeleton packs the pictures into
 * an atlas, sends each page through write_picture and then writes the JSON that ties pages,
 * pictures and bones together. The small functions above them each turn one part of the skeleton
 * into JSON, whose keys stay in the order in which they are added.
 */
#include "bake/output/writers.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bake/output/atlas.hpp"
#include "bake/pipeline/parallel.hpp"

namespace wf::bake {
namespace {

using Json = nlohmann::ordered_json;

/// Four decimals are finer than any screen, and whole numbers are written whole.
Json number(double value) {
  // 0.123456 becomes 0.1235 and 3.00001 becomes 3. A tiny negative rounds to minus zero, which the
  // integer writes as plain 0.
  const double rounded = std::round(value * 1e4) / 1e4;
  return rounded == std::floor(rounded) ? Json(std::int64_t(rounded)) : Json(rounded);
}

Json pair(Point point) { return Json::array({number(point.x), number(point.y)}); }
Json name_or_null(const std::optional<std::string>& name) { return name ? Json(*name) : Json(); }

template <class Item, class Convert>
Json list(const std::vector<Item>& items, Convert convert) {
  Json array = Json::array();
  for (const Item& item : items) array.push_back(convert(item));
  return array;
}

Json bone_json(const Skeleton::Bone& bone) {
  Json json{{"name", bone.name}};
  if (bone.parent) json["parent"] = *bone.parent;
  const auto unless_usual = [&](const char* key, double value, double usual) {
    // Compared after rounding, so a scale of 1.00001 counts as 1 and is left out.
    if (number(value) != number(usual)) json[key] = number(value);
  };
  unless_usual("x", bone.position.x, 0);
  unless_usual("y", bone.position.y, 0);
  unless_usual("angle", bone.angle, 0);
  unless_usual("scale_x", bone.scale.x, 1);
  unless_usual("scale_y", bone.scale.y, 1);
  return json;
}

Json slot_json(const Skeleton::Slot& slot) {
  // Unlike a bone's fields, these are written even at their usual values; an empty slot says null.
  return {{"name", slot.name},
          {"bone", slot.bone},
          {"attachment", name_or_null(slot.attachment)},
          {"alpha", number(slot.alpha)}};
}

Json skin_json(const Skeleton::Skin& skin) {
  return {{"name", skin.name}, {"attachments", list(skin.attachments, [](const Skeleton::Attachment& each) {
                                  return Json{{"slot", each.slot}, {"name", each.name}, {"picture", each.picture}};
                                })}};
}

Json polygon_json(const Skeleton::Polygon& polygon) {
  return {{"name", polygon.name}, {"bone", polygon.bone}, {"points", list(polygon.points, pair)}};
}

Json track_json(const Skeleton::Track& track) {
  using enum Skeleton::Channel;
  const auto key_json = [&](const Skeleton::Key& key) {
    // A key is a pair of frame and value, and the track's channel decides which of the key's two
    // fields is the value.
    return Json::array({key.frame, track.channel == attachment ? name_or_null(key.attachment) : number(key.value)});
  };
  return {{track.channel == alpha || track.channel == attachment ? "slot" : "bone", track.target},
          {"channel", channel_names[int(track.channel)]},
          {"keys", list(track.keys, key_json)}};
}

Json animation_json(const Skeleton::Animation& animation) {
  return {{"name", animation.name}, {"frames", animation.frames}, {"tracks", list(animation.tracks, track_json)}};
}

}  // namespace

void write_picture(Job& job, const Path& asset, const Image& image, const PictureMeta& meta) {
  const std::string stem = Path(asset).replace_extension();
  job.write(asset, encode_png(image.halved()));
  job.write(stem + "@2x.png", encode_png(image));

  Json json;
  if (meta.frames != 1) json["frames"] = meta.frames;
  if (meta.origin) json["origin"] = pair(*meta.origin);
  if (meta.fps) json["fps"] = number(*meta.fps);
  // The value turns from null into an object at the first key, so null means that there is nothing
  // to tell.
  if (!json.is_null()) job.write(stem + ".meta", json.dump() + '\n');
}

void write_skeleton(Job& job, const Path& asset, const Skeleton& skeleton) {
  const Atlas atlas = pack_atlas(skeleton.pictures);
  // "hero.json" gets the pages "hero.0.png", "hero.1.png" and so on. The JSON names them without a
  // folder, as they lie beside it.
  const auto page_name = [&](std::size_t page) { return fmt::format("{}.{}.png", asset.stem().string(), page); };
  // Pages may be encoded on several threads, so the job has to bear writes from more than one at a
  // time.
  parallel_for(atlas.pages.size(),
               [&](std::size_t page) { write_picture(job, asset.parent_path() / page_name(page), atlas.pages[page]); });

  Json json{{"skeleton", 1}, {"pages", Json::array()}, {"pictures", Json::array()}};
  for (std::size_t page = 0; page < atlas.pages.size(); ++page) json["pages"].push_back(page_name(page));
  // One entry for each picture in the skeleton's order, because attachments refer to pictures by
  // index. Twins share a rectangle, given in 1x pixels, but keep their own origins.
  for (std::size_t index = 0; index < atlas.places.size(); ++index) {
    const Atlas::Place& place = atlas.places[index];
    json["pictures"].push_back({{"page", place.page},
                                {"rect", {place.x, place.y, place.width, place.height}},
                                {"origin", pair(skeleton.pictures[index].origin)}});
  }
  json["bones"] = list(skeleton.bones, bone_json);
  json["slots"] = list(skeleton.slots, slot_json);
  json["skins"] = list(skeleton.skins, skin_json);
  json["polygons"] = list(skeleton.polygons, polygon_json);
  json["animations"] = list(skeleton.animations, animation_json);
  job.write(asset, json.dump() + '\n');
}

}  // namespace wf::bake
