/*
 * Derives new pictures from the pixels of finished ones: flat silhouettes, and the three stages of
 * a repaired blotch. Both judge by alpha which pixels are solid, and interior() tests a ring of
 * neighbours to tell the edge from the inside. For a blotch, everything is first cut to the same
 * box, so that a pixel index means the same place in each image. spread() then grows a mask from
 * the centre, and masked() applies it to each stage that Blotch paints.
 */
#include "bake/art/retouch.hpp"

#include <random>
#include <tuple>

#include "bake/image/canvas.hpp"

namespace wf::bake {
namespace {

/// 0 for shadows and glass-clear pixels, 1 for solid ones, and smooth between.
double solidity(const Image& image, int x, int y) {
  // Alpha 150 gives 0.5. Places outside the image count as empty, so a shape that touches the
  // border has its edge there.
  constexpr double faint = 70, solid = 230;
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
  return std::clamp((image.alpha(x, y) - faint) / (solid - faint), 0.0, 1.0);
}

std::uint32_t opaque(const Paint& paint) { return 0xFF000000 | paint.rgb; }

// Scales alpha along with the colours, which yields premultiplied pixels. The two weights may add
// up to 1 at most, or a channel could overflow into the next one. Opaque white at weight 0.5 gives
// 128 in all four channels.
std::uint32_t weighed(std::uint32_t first, double first_weight, std::uint32_t second = 0, double second_weight = 0) {
  std::uint32_t sum = 0;
  for (const int shift : {0, 8, 16, 24}) {
    sum |= std::uint32_t(std::lround((first >> shift & 0xFF) * first_weight + (second >> shift & 0xFF) * second_weight))
           << shift;
  }
  return sum;
}

/// Paints the three stages of one blotch. Its shape is drawn by lot, seeded by its place.
class Blotch {
 public:
  // The phases are rolled here, once, so that all stages share one outline, and the same centre
  // brings the same shape in every bake.
  Blotch(Point centre, double size)
      : centre_(centre), radius_(size / 2), dice_(std::uint32_t(std::lround(centre.x * 1009 + centre.y))) {
    for (double& phase : phases_) phase = roll(0, 2 * pi);
  }

  // edge() reaches at most 0.95 + 0.31 = 1.26 radii, which 1.35 covers.
  Box box() const { return Box{centre_.x, centre_.y, centre_.x, centre_.y}.grown(radius_ * 1.35).rounded_out(); }

  void paint_rust(Canvas& canvas) {
    fill_edge(canvas, 0x6B3015, 1, {}, 0);
    fill_edge(canvas, 0xD2601E, 0.92, {}, 0);
    fill_edge(canvas, 0xAC4418, 0.68, {0.06, 0.07}, 1.3);
    fill_edge(canvas, 0x7A2E14, 0.36, {0.14, 0.16}, 2.9);
    constexpr int flecks = 44;
    for (int index = 0; index < flecks; ++index) {
      const double angle = 2 * pi * (index + roll(0, 0.8)) / flecks;
      const Point at = edge(angle, 0) * roll(0.3, 0.8);
      canvas.set_colour(index % 2 == 0 ? 0x6B3015 : 0xE8843A);
      cairo_arc(canvas.context(), at.x, at.y, roll(0.015, 0.04), 0, 2 * pi);
      cairo_fill(canvas.context());
    }
  }

  void paint_metal(Canvas& canvas) const {
    fill_edge(canvas, 0x59667F, 1, {}, 0);
    fill_edge(canvas, 0xA3B0C6, 0.9, {}, 0);
    trace_edge(canvas, 0.9, {}, 0);
    // Keeps the shifted highlight and the glints inside the blotch. The clip is not lifted here;
    // paint() makes a new Canvas for each picture.
    cairo_clip(canvas.context());
    fill_edge(canvas, 0xC5D0DE, 0.9, {-0.12, -0.16}, 0);
    paint_glints(canvas, 0.95);
  }

  void paint_gloss(Canvas& canvas) const {
    fill_edge(canvas, 0xFFFFFF, 1, {}, 0, 0.16);
    paint_glints(canvas, 0.5);
  }

  /// A picture of the blotch's box, painted in units of its radius.
  template <class Painter>
  Picture paint(Picture picture, Painter painter) const {
    Canvas canvas(picture.image);
    // `origin` added to a point of the drawing gives its place in the picture, and `density` turns
    // that into pixels.
    const Point middle = (picture.origin + centre_) * density;
    cairo_translate(canvas.context(), middle.x, middle.y);
    cairo_scale(canvas.context(), radius_ * density, radius_ * density);
    painter(canvas);
    return picture;
  }

  void fill_edge(Canvas& canvas, std::uint32_t rgb, double size, Point shift, double twist, double alpha = 1) const {
    trace_edge(canvas, size, shift, twist);
    canvas.set_colour(rgb, alpha);
    cairo_fill(canvas.context());
  }

 private:
  // Each call advances the dice, so adding or reordering calls changes the blotches that come out.
  double roll(double low, double high) { return std::lerp(low, high, double(dice_()) / double(dice_.max())); }

  Point edge(double angle, double twist) const {
    constexpr std::pair<int, double> ripples[] = {{2, 0.06}, {3, 0.08}, {5, 0.07}, {8, 0.045}, {13, 0.035}, {21, 0.02}};
    double reach = 0.95;
    for (std::size_t index = 0; index < std::size(ripples); ++index) {
      // The frequencies are whole numbers, so the curve meets itself after a full turn. `twist`
      // moves the ripples along the edge without turning the flattened ellipse.
      reach += ripples[index].second * std::sin(ripples[index].first * (angle + twist) + phases_[index]);
    }
    return Point{std::cos(angle), 0.86 * std::sin(angle)} * reach;
  }

  void trace_edge(Canvas& canvas, double size, Point shift, double twist) const {
    constexpr int steps = 240;
    for (int step = 0; step < steps; ++step) {
      const Point point = edge(2 * pi * step / steps, twist) * size + shift;
      // The first call starts the path only if none is open, so callers must use up each path, as
      // cairo_fill() and cairo_clip() do.
      cairo_line_to(canvas.context(), point.x, point.y);
    }
    cairo_close_path(canvas.context());
  }

  static void paint_glints(Canvas& canvas, double alpha) {
    cairo_t* context = canvas.context();
    canvas.set_colour(0xFFFFFF, alpha);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    for (const auto& [shift, reach, width] : {std::tuple(-0.12, 0.3, 0.17), std::tuple(0.1, 0.22, 0.08)}) {
      cairo_move_to(context, shift - reach, shift + reach);
      cairo_line_to(context, shift + reach, shift - reach);
      cairo_set_line_width(context, width);
      cairo_stroke(context);
    }
  }

  Point centre_;
  double radius_;
  std::mt19937 dice_;
  double phases_[6]{};
};

/// How deep inside the solid part a pixel lies: 1 if everything on the ring around it is solid too.
double interior(const Image& image, int x, int y, const std::vector<std::pair<int, int>>& ring) {
  double least = solidity(image, x, y);
  for (const auto& [dx, dy] : ring) {
    if (least == 0) break;
    least = std::min(least, solidity(image, x + dx, y + dy));
  }
  return least;
}

std::vector<std::pair<int, int>> ring_of(double distance) {
  constexpr int directions = 32;
  std::vector<std::pair<int, int>> ring;
  for (int step = 0; step < directions; ++step) {
    // Some points lie halfway, to catch holes that are smaller than the ring.
    const double reach = distance * density * (step % 4 == 1 ? 0.5 : 1);
    const double angle = 2 * pi * step / directions;
    ring.emplace_back(std::lround(reach * std::cos(angle)), std::lround(reach * std::sin(angle)));
  }
  return ring;
}

/// The part of `shape` that can be reached from one pixel without leaving where `allowed` is above 0.
template <class Allowed>
Image spread(const Image& shape, int start_x, int start_y, Allowed allowed) {
  // A pixel above 0 here also counts as visited. One that comes out as 0 stops the walk, so parts
  // cut off by forbidden pixels stay empty. Recursion instead of a stack could go very deep on a
  // large shape.
  Image reached(shape.width, shape.height);
  std::vector<std::pair<int, int>> ahead{{start_x, start_y}};
  while (!ahead.empty()) {
    const auto [x, y] = ahead.back();
    ahead.pop_back();
    if (x < 0 || y < 0 || x >= shape.width || y >= shape.height || reached.at(x, y) != 0) continue;
    reached.at(x, y) = weighed(shape.at(x, y), allowed(x, y));
    if (reached.at(x, y) != 0) ahead.insert(ahead.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
  }
  return reached;
}

// Both images must have the same size; the blotch's box sees to that.
Picture masked(Picture picture, const Image& mask) {
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x)
      picture.image.at(x, y) = weighed(picture.image.at(x, y), mask.alpha(x, y) / 255.0);
  }
  return picture.trimmed();
}

}  // namespace

Picture silhouette(const Picture& picture, const SilhouetteStyle& style) {
  const auto ring = ring_of(style.line_width);
  Picture result = picture;
  for (int y = 0; y < picture.image.height; ++y) {
    for (int x = 0; x < picture.image.width; ++x) {
      const double inner = interior(picture.image, x, y, ring);
      // interior() starts from the pixel's own solidity, so the rim is never negative and both
      // weights together stay within 1.
      const double rim = solidity(picture.image, x, y) - inner;
      result.image.at(x, y) =
          weighed(opaque(style.fill), inner * style.fill.alpha, opaque(style.line), rim * style.line.alpha);
    }
  }
  return result;
}

std::optional<RepairStages> repair_stages(const Picture& whole, const Picture& body, Point centre, double size) {
  Blotch blotch(centre, size);
  const Picture paintwork = whole.reframed(blotch.box());
  const Picture panels = body.reframed(blotch.box());
  const Picture blank = Picture{}.reframed(blotch.box());
  const Point middle = (blank.origin + centre) * density;

  // Only the alpha of this shape counts, so its colour is 0.
  const Picture shape = blotch.paint(blank, [&](Canvas& canvas) { blotch.fill_edge(canvas, 0, 1, {}, 0); });
  // The vehicle's own outline stays clean, and so does whatever stands in front of the body.
  constexpr double outline_width = 3;
  constexpr int colour_tolerance = 12;
  const auto ring = ring_of(outline_width);
  const Image mask = spread(shape.image, int(middle.x), int(middle.y), [&](int x, int y) {
    return look_alike(panels.image.at(x, y), paintwork.image.at(x, y), colour_tolerance)
               ? interior(panels.image, x, y, ring)
               : 0;
  });
  // A centre that is only half solid gives about 128 and is refused like one outside the body,
  // where the mask is empty.
  if (mask.alpha(int(middle.x), int(middle.y)) < 255) return std::nullopt;

  // Rust and metal start from a blank picture, while the gloss goes over the vehicle's own
  // paintwork, which becomes part of the third picture.
  return RepairStages{masked(blotch.paint(blank, [&](Canvas& canvas) { blotch.paint_rust(canvas); }), mask),
                      masked(blotch.paint(blank, [&](Canvas& canvas) { blotch.paint_metal(canvas); }), mask),
                      masked(blotch.paint(paintwork, [&](Canvas& canvas) { blotch.paint_gloss(canvas); }), mask)};
}

}  // namespace wf::bake
