#include "bake/toys/model.hpp"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>

namespace wf::bake::toys {
namespace {

using Json = nlohmann::json;

constexpr const char* shared_parts_file = "art/transport/toy_parts.json";

constexpr std::pair<std::string_view, Hue> hues[] = {
    {"sun", {0xFFE27A, 0xFFC629, 0xF09A12, 0x9A5A0C}},   {"tomato", {0xFF9A7E, 0xF4573F, 0xCE3A2F, 0x83231F}},
    {"sky", {0xD4F3FF, 0x8FD8FA, 0x4FB3EC, 0x23679E}},   {"leaf", {0xB6E86A, 0x7CCB4B, 0x4FA63F, 0x2C6B31}},
    {"teal", {0x8FEBDD, 0x35C4B5, 0x1C9A97, 0x135E63}},  {"plum", {0xD5B3F5, 0xA579E0, 0x7F55C0, 0x4A2F7D}},
    {"wood", {0xEDBE85, 0xCF8F52, 0xA86A38, 0x784829}},  {"steel", {0xE6ECF3, 0xAEBBCB, 0x76859C, 0x343C52}},
    {"cream", {0xFFFDF5, 0xFFF1D2, 0xF2D6A2, 0xA67C4A}}, {"slate", {0x76859C, 0x454F69, 0x343C52, 0x232838}},
    {"blue", {0x8FD8FA, 0x3FA2E6, 0x2C80C4, 0x1B4F80}},  {"orange", {0xFFB866, 0xFF8A2B, 0xE0661A, 0x8F3F10}},
    {"sand", {0xFBE3B4, 0xEDBE85, 0xCF8F52, 0x784829}},  {"glass", {0xFFFFFF, 0xC2ECFE, 0x8FD8FA, 0x23679E}},
};

Hue hue_of(const Json& item) {
  const std::string name = item.at("hue");
  for (const auto& [known, hue] : hues) {
    if (known == name) return hue;
  }
  throw std::runtime_error(fmt::format("\"{}\" is not a hue", name));
}

/// Where the items of a shared part go.
struct Placement {
  Point at;
  double y = 0;
  double scale = 1;
  double side = 1;  // -1 in the mirror

  Point operator()(double x, double z) const { return at + Point{x, z} * scale; }
  double across(const Json& item) const { return y + side * scale * item.value("y", 0.0); }
};

/// The placements of an item: two if it is mirrored across the centre line.
std::vector<Placement> sides_of(const Json& item, Placement placement) {
  std::vector<Placement> sides{placement};
  placement.side *= -1;
  if (item.value("mirror", false)) sides.push_back(placement);
  return sides;
}

std::vector<Point> points_of(const Json& list, const Placement& place) {
  std::vector<Point> points;
  for (const auto& [x, z] : list.get<std::vector<std::array<double, 2>>>()) points.push_back(place(x, z));
  if (points.size() < 2) throw std::runtime_error("a beam or a profile needs more points");
  return points;
}

Shape read_shape(const Json& item, const Placement& place) {
  constexpr double all_the_way = 200;
  Shape shape{.y = place.across(item),
              .half_width = item.value("width", all_the_way) * place.scale / 2,
              .rounding = item.value("round", 0.6) * place.scale};
  if (item.contains("disc") || item.contains("ball")) {
    const auto [x, z, radius] = item[item.contains("disc") ? "disc" : "ball"].get<std::array<double, 3>>();
    shape.core = {place(x, z)};
    shape.radius = radius * place.scale;
    if (item.contains("ball")) shape.half_width = shape.rounding = shape.radius;
  } else if (item.contains("beam")) {
    shape.core = points_of(item["beam"], place);
    shape.radius = item.at("thick").get<double>() * place.scale / 2;
  } else if (item.contains("box") || item.contains("profile")) {
    Json corners = item.value("profile", Json());
    if (item.contains("box")) {
      const auto [back, bottom, front, top] = item["box"].get<std::array<double, 4>>();
      corners = {{back, bottom}, {front, bottom}, {front, top}, {back, top}};
    }
    shape.core = inset(points_of(corners, place), shape.rounding);
    shape.radius = shape.rounding;
    shape.filled = true;
  } else {
    throw std::runtime_error("it needs a box, profile, disc, ball or beam");
  }
  return shape;
}

Part read_part(const Json& item, const Placement& place) {
  if (!item.contains("width") && !item.contains("ball")) throw std::runtime_error("it needs a width");
  Part part{read_shape(item, place), hue_of(item), item.value("line", true)};
  for (const Json& cut : item.value("cut", Json::array())) {
    for (const Placement& side : sides_of(cut, place)) part.cuts.push_back(read_shape(cut, side));
  }
  for (const Json& paint : item.value("paint", Json::array())) {
    for (const Placement& side : sides_of(paint, place)) {
      part.paints.push_back({read_shape(paint, side), hue_of(paint), paint.value("line", false)});
    }
  }
  return part;
}

/// A source, kept with its text so that a fault can be given a line.
struct Document {
  Document(Job& job, const Path& file) : file(file), text(job.read(file)) {
    try {
      json = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& fault) {
      throw SourceError(file, line_at(fault.byte), fault.what());
    }
  }

  int line_at(std::size_t byte) const { return 1 + std::ranges::count(std::string_view(text).substr(0, byte), '\n'); }

  Path file;
  std::string text;
  Json json;
};

class Reader {
 public:
  explicit Reader(Job& job) : source_(job, job.source()), shared_(job, shared_parts_file) {}

  Model read() && {
    source_.json.at("assets").get_to(model_.assets);
    add_all(source_, source_.json.at("parts"), {});
    if (model_.parts.empty()) throw std::runtime_error("the model has no parts");
    return std::move(model_);
  }

 private:
  void add_all(const Document& document, const Json& parts, const Placement& place) {
    for (const auto& [name, item] : parts.items()) {
      try {
        for (const Placement& side : sides_of(item, place)) add(document, item, side);
      } catch (const SourceError&) {
        throw;
      } catch (const std::exception& fault) {
        const int line = document.line_at(document.text.find(fmt::format("\"{}\":", name)));
        throw SourceError(document.file, line, fmt::format("{}: {}", name, fault.what()));
      }
    }
  }

  void add(const Document& document, const Json& item, const Placement& place) {
    if (!item.contains("use")) return model_.parts.push_back(read_part(item, place));
    if (&document == &shared_) throw std::runtime_error("a shared part cannot use another");
    const auto [x, z] = item.at("at").get<std::array<double, 2>>();
    add_all(shared_, shared_.json.at(item["use"].get<std::string>()),
            {place(x, z), place.across(item), item.value("scale", 1.0), place.side});
  }

  const Document source_, shared_;
  Model model_;
};

}  // namespace

Model read_model(Job& job) { return Reader(job).read(); }

}  // namespace wf::bake::toys
