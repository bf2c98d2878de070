#include "core/hoses/hose.hpp"

#include "engine/graphics/drawing/changes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace wf {
namespace {

// Just past the start, where the curve has a direction even when its first two points are one.
constexpr double first_parameter = 1.0 / 2048;

/// Each vertex holds its place along the curve in x, and which edge it is on in y.
std::vector<Vertex> straight_ribbon(int segments) {
  const int last = std::max(segments - 1, 1);
  std::vector<Vertex> strip;
  for (int column = 0; column <= last; ++column) {
    const double along = static_cast<double>(column) / last;
    const double t = std::max(along, first_parameter);
    strip.push_back({{t, 0}, {along, 1}, {}});
    strip.push_back({{t, 1}, {along, 0}, {}});
  }
  return strip;
}

/// How much thicker than its width a flowing hose swells at a gulp, as its vertex shader has it.
constexpr double widest_gulp = 1.55;

Vec2 on_curve(const HoseCurve& curve, double t) {
  const Vec2 middle = lerp(curve.p2, curve.p3, t);
  return lerp(lerp(lerp(curve.p1, curve.p2, t), middle, t), lerp(middle, lerp(curve.p3, curve.p4, t), t), t);
}

}  // namespace

std::vector<Rect> Hose::cover(const HoseCurve& curve, int segments, double reach) {
  // The ribbon's vertices lie within half its thickness of the curve at their places along it; each of its quads
  // lies within the box of its two places on the curve, grown by that, and a little more for the rasterising.
  const int last = std::max(segments - 1, 1);
  std::vector<Rect> boxes;
  Vec2 behind = on_curve(curve, first_parameter);
  for (int column = 1; column <= last; ++column) {
    const Vec2 ahead = on_curve(curve, std::max(1.0 * column / last, first_parameter));
    boxes.push_back(Rect::holding(std::array{behind, ahead}).grown(reach));
    behind = ahead;
  }
  // The window's own cutting of changes into rectangles apart from one another counts from a picture's top-left
  // corner: the boxes are moved there, and their parts back.
  Rect all = boxes.front();
  for (const Rect& box : boxes) all = all.joined(box);
  const Vec2 corner{std::floor(all.left), std::floor(all.top)};
  for (Rect& box : boxes) box = box.moved(-corner);
  const PixelSize size{static_cast<int>(std::ceil(all.right - corner.x)),
                       static_cast<int>(std::ceil(all.bottom - corner.y))};
  std::vector<Rect> parts = joined_parts(boxes, size, std::numeric_limits<int>::max());
  for (Rect& part : parts) part = part.moved(corner);
  return parts;
}

Hose::Hose(Form form, Sprite picture, double width, int segments)
    : form_(form),
      picture_(std::move(picture)),
      width_(width),
      segments_(segments),
      ribbon_(straight_ribbon(segments)) {}

void Hose::draw(Canvas& canvas, const HoseCurve& curve, double alpha, double shift) const {
  if (!picture_) return;
  const auto bent =
      canvas.shader(form_ == Form::flowing ? "shd_textured_curve4pw" : "shd_textured_curve4p", {{"v_p1", curve.p1},
                                                                                                {"v_p2", curve.p2},
                                                                                                {"v_p3", curve.p3},
                                                                                                {"v_p4", curve.p4},
                                                                                                {"f_width", width_},
                                                                                                {"f_alpha", alpha},
                                                                                                {"f_shift", shift}});
  // Drawn within the box of the squares along it, a hose that moves is drawn again there alone: one call, where a
  // call for each square would cost the driver's setting up of the ribbon for each.
  const double thickest = form_ == Form::flowing ? widest_gulp * width_ : width_;
  const std::vector<Rect> parts = cover(curve, segments_, thickest / 2 + 2);
  Rect box = parts.front();
  for (const Rect& part : parts) box = box.joined(part);
  const auto within = canvas.clip(box);
  canvas.draw_mesh(ribbon_, picture_);
}

}  // namespace wf
