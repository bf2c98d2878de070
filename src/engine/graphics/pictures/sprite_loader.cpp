/*
 * Turns asset files into sprite data: a strip is cut into cells, and a skeleton has each of its
 * pages opened as a sheet of one cell. Both ways unpack the image, survey it for pictures, and
 * only then give the pixels away to the callback. Both also run inside reporting(), which turns a
 * failed load into a journal note and a null result.
 */
#include "engine/graphics/pictures/sprite_loader.hpp"

#include <nlohmann/json.hpp>

#include "engine/graphics/pictures/load_error.hpp"
#include "engine/graphics/skeleton/reader.hpp"
#include "platform/files/parse_json.hpp"

namespace wf {
namespace {

constexpr int max_strip_frames = 1024;
constexpr double max_meta_value = 1e6;

struct Meta {
  int frames = 1;
  std::optional<Vec2> origin;
  double frame_rate = default_frame_rate;
};

Meta read_meta(const std::optional<std::string>& text) {
  if (!text) return {};
  const auto json = parse_json(*text);
  const double frames = json.value("frames", 1.0);
  // The count is checked while it is still a double, since converting one that does not fit into
  // an int is undefined. A fraction is then cut off: 4.7 gives 4 frames.
  require(frames >= 1 && frames <= max_strip_frames, "absurd count of frames");
  Meta meta{.frames = static_cast<int>(frames), .frame_rate = json.value("fps", default_frame_rate)};
  if (json.contains("origin")) meta.origin = {json["origin"].at(0).get<double>(), json["origin"].at(1).get<double>()};
  require(std::abs(meta.frame_rate) < max_meta_value && length(meta.origin.value_or(Vec2{})) < max_meta_value,
          "absurd origin or rate");
  return meta;
}

}  // namespace

std::shared_ptr<SpriteData> SpriteLoader::picture(std::string_view path, int frames) const {
  return reporting(path, [&] {
    // The settings lie beside the picture under the same stem: "art/cat.png" looks for
    // "art/cat.meta". Without that file the defaults of Meta hold.
    const Meta meta = read_meta(assets_.read(std::string(path.substr(0, path.rfind('.'))) + ".meta"));
    // A positive count from the caller wins over the one in the settings; zero, as builtin()
    // passes, leaves it to them.
    const int cells = frames > 0 ? frames : meta.frames;
    auto [sheet, image] = open(path, cells);
    std::vector<Picture> pictures;
    pictures.reserve(cells);
    for (int cell = 0; cell < cells; ++cell) {
      pictures.push_back(Picture::survey(sheet, image, cell, Rect::at({}, sheet->cell_size())));
    }
    // This must follow the surveys, because the image is moved away here.
    unpacked_(sheet, std::move(image));

    auto sprite = SpriteData::of(std::move(pictures));
    sprite->frame_rate = meta.frame_rate;
    if (meta.origin) sprite->origin = *meta.origin;
    return sprite;
  });
}

std::shared_ptr<SpriteData> SpriteLoader::skeleton(std::string_view path) const {
  return reporting(path, [&] {
    // For a path without a slash, rfind gives npos, and adding 1 wraps it to 0, so the folder is
    // empty and pages are looked up by bare name.
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    return SpriteData::of(read_skeleton(read(path), [&](const std::string& name, std::span<const Rect> areas) {
      auto [sheet, image] = open(folder + name, 1);
      const Rect page = Rect::at({}, sheet->cell_size());
      std::vector<Picture> pictures;
      for (const Rect& area : areas) {
        require(area.within(page) == area, "a picture lies outside its page");
        pictures.push_back(Picture::survey(sheet, image, 0, area));
      }
      unpacked_(sheet, std::move(image));
      return pictures;
    }));
  });
}

std::shared_ptr<SpriteData> SpriteLoader::builtin(std::string_view name) const {
  const std::string stem = "builtin/" + std::string(name);
  return assets_.exists(stem + ".json") ? skeleton(stem + ".json") : picture(stem + ".png", 0);
}

SpriteLoader::Opened SpriteLoader::open(std::string_view path, int cells) const {
  std::string png = read(path);
  Image image = decode_png(png);
  // Cells lie across the width, so there cannot be more of them than pixels in a row.
  require(cells <= std::min(image.size.width, max_strip_frames), "absurd count of frames");
  FileSheet::Source source{assets_, journal_, std::string(path), std::move(png), image.size};
  return {std::make_shared<FileSheet>(std::move(source), cells), std::move(image)};
}

std::string SpriteLoader::read(std::string_view path) const {
  auto file = assets_.read(path);
  if (!file) throw LoadError("no file " + std::string(path));
  return std::move(*file);
}

std::shared_ptr<SpriteData> SpriteLoader::reporting(std::string_view path,
                                                    const std::function<std::shared_ptr<SpriteData>()>& load) const {
  // Only these two kinds of error become a note and null; others pass through to the caller.
  try {
    return load();
  } catch (const LoadError& error) {
    journal_.note(Happening::Type::missing, path, error.what());
  } catch (const nlohmann::json::exception& error) {
    journal_.note(Happening::Type::missing, path, error.what());
  }
  return nullptr;
}

}  // namespace wf
