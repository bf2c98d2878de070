/*
 * Reads a toy's description from JSON into a flat list of parts, each with its shape, tones, cuts
 * and paints. Items are walked in the order of their names; one that uses a shared part is
 * replaced by that part's items, moved, scaled and mirrored by a Placement. Mirrored items are
 * written out twice, so the finished model knows nothing of mirrors or sharing. Faulty input ends
 * in a fail() on the value concerned.
 */
#include "bake/toys/model.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "bake/pipeline/value.hpp"
#include "bake/svg/style/stylesheet.hpp"
#include "platform/number_text.hpp"

namespace wf::bake::toys {
namespace {

constexpr const char* shared_parts_file = "art/transport/toy_parts.json";
constexpr const char* hues_file = "art/transport/toy_hues.css";

/// Where the items of a shared part go.
struct Placement {
  Point at;
  double y = 0;
  double scale = 1;
  double side = 1;  // -1 in the mirror

  Point operator()(Point point) const { return at + point * scale; }
  // The side flips only the item's own offset, not the placement's: with y = 10, scale 2 and side
  // -1, an item at 3 lands at 10 - 6 = 4.
  double across(const Value& item) const { return y + side * scale * item.number("y", 0); }
};

/// The placements of an item: two if it is mirrored across the centre line.
std::vector<Placement> sides_of(const Value& item, Placement placement) {
  std::vector<Placement> sides{placement};
  // The side is flipped, not set to -1, so a mirrored item inside a part that is itself mirrored
  // returns to the first side.
  placement.side *= -1;
  if (item.flag("mirror")) sides.push_back(placement);
  return sides;
}

std::vector<Point> points_of(const Value& list, const Placement& place) {
  std::vector<Point> points;
  for (const Value& point : list.list()) points.push_back(place(point.point()));
  if (points.size() < 2) list.fail("a beam or a profile needs more points");
  return points;
}

std::vector<Point> corners_of(const Value& box, const Placement& place) {
  const auto [back, bottom, front, top] = box.numbers<4>("[back, bottom, front, top]");
  // The corners go round the box in one direction, as inset() gets them like the points of a
  // profile.
  return {place({back, bottom}), place({front, bottom}), place({front, top}), place({back, top})};
}

Shape read_shape(const Value& item, const Placement& place) {
  constexpr double all_the_way = 200;
  constexpr double usual_rounding = 0.6;
  item.allow_only({"box", "profile", "disc", "ball", "beam", "thick", "width", "y", "mirror", "round", "hue", "line",
                   "cut", "paint"});
  // An absent width counts as 200, to reach right through the toy. This serves cuts and paints,
  // since add_part insists on a width for every part but a ball.
  Shape shape{.y = place.across(item),
              .half_width = item.number("width", all_the_way) * place.scale / 2,
              .rounding = item.number("round", usual_rounding) * place.scale};
  if (item.find("disc") || item.find("ball")) {
    const auto [x, z, radius] = item.at(item.find("disc") ? "disc" : "ball").numbers<3>("[x, z, radius]");
    shape.core = {place({x, z})};
    shape.radius = radius * place.scale;
    // A ball is as wide and as rounded as its radius, whatever width the item gives.
    if (item.find("ball")) shape.half_width = shape.rounding = shape.radius;
  } else if (item.find("beam")) {
    shape.core = points_of(item.at("beam"), place);
    shape.radius = item.at("thick").number() * place.scale / 2;
  } else if (item.find("box") || item.find("profile")) {
    const auto corners = item.find("box") ? corners_of(item.at("box"), place) : points_of(item.at("profile"), place);
    // The core shrinks by the rounding and the radius adds it again, so the outside keeps the
    // written size: a box 10 high with a rounding of 0.6 has a core 8.8 high.
    shape.core = inset(corners, shape.rounding);
    shape.radius = shape.rounding;
    shape.filled = true;
  } else {
    item.fail("this needs a box, profile, disc, ball or beam");
  }
  return shape;
}

class Reader {
 public:
  // The house's stylesheet is read first, and the toys' hues are then added to it.
  explicit Reader(Job& job) : shared_(read_json(job, shared_parts_file)), sheet_(Stylesheet::of_the_house(job)) {
    sheet_.add(job.read(hues_file), hues_file);
  }

  // Callable only on a temporary, because it moves the model out and leaves the reader spent.
  Model read(const Value& source) && {
    source.allow_only({"assets", "parts"});
    for (const Value& asset : source.at("assets").list()) model_.assets.push_back(asset.text());
    // The empty placement changes nothing: no shift, scale 1, unmirrored.
    add_all(source.at("parts"), {});
    if (model_.parts.empty()) source.fail("the model has no parts");
    return std::move(model_);
  }

 private:
  /// In the order of their names, which settles what shows where two surfaces coincide.
  void add_all(const Value& parts, const Placement& place) {
    std::vector<Value> items = parts.members();
    std::ranges::sort(items, {}, &Value::key);
    for (const Value& item : items) {
      for (const Placement& side : sides_of(item, place))
        item.find("use") ? add_shared(item, side) : add_part(item, side);
    }
  }

  void add_shared(const Value& item, const Placement& place) {
    item.allow_only({"use", "at", "y", "mirror", "scale"});
    // The items of a shared part come from the shared file themselves, so this stops a part from
    // using itself, and add_all from calling itself without end.
    if (item.file == shared_.file) item.fail("a shared part cannot use another");
    const Value* parts = shared_.find(item.at("use").text());
    if (!parts) item.fail(fmt::format("{} has no \"{}\"", shared_parts_file, item.at("use").text()));
    // The scale is the item's alone, as the outer placement still has scale 1 here. The side is
    // handed on, so that a mirrored part is mirrored inside too: used at y = 5, its item at 2
    // lands at 7 and at -7.
    add_all(*parts, {place(item.at("at").point()), place.across(item), item.number("scale", 1), place.side});
  }

  void add_part(const Value& item, const Placement& place) {
    if (!item.find("width") && !item.find("ball")) item.fail("this needs a width");
    Part part{read_shape(item, place), tones_of(item), item.flag("line", true)};
    for (const Value& cut : item.each("cut")) {
      // Cuts and paints take the placement of the part, not a place relative to its shape. They
      // use the same coordinates as the part and follow it to the mirrored side.
      for (const Placement& side : sides_of(cut, place)) part.cuts.push_back(read_shape(cut, side));
    }
    for (const Value& paint : item.each("paint")) {
      for (const Placement& side : sides_of(paint, place)) {
        part.paints.push_back({read_shape(paint, side), tones_of(paint), paint.flag("line")});
      }
    }
    model_.parts.push_back(std::move(part));
  }

  Tones tones_of(const Value& item) const {
    const Value& name = item.at("hue");
    const auto found = sheet_.hues.find(name.text());
    if (found == sheet_.hues.end()) name.fail(fmt::format("\"{}\" is not a hue", name.text()));
    const auto rgb = [&](std::string_view tone) {
      const auto colour = number_in<std::uint32_t>(tone.substr(1), 16);
      // The length test refuses short forms such as #RGB, which would parse as a number but mean
      // another colour.
      if (!colour || tone.size() != 7) name.fail("a toy needs the tones of its hues as #RRGGBB");
      return *colour;
    };
    const Hue& hue = found->second;
    return {rgb(hue.light), rgb(hue.base), rgb(hue.shade), rgb(hue.line)};
  }

  const Value shared_;
  Stylesheet sheet_;
  Model model_;
};

}  // namespace

Model read_model(Job& job) { return Reader(job).read(read_json(job, job.source())); }

}  // namespace wf::bake::toys
