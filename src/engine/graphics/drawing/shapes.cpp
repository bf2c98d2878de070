// The canvas's plain shapes. Their edges fade out over one pixel, which is what makes them look smooth.

#include <vector>

#include "engine/graphics/canvas.hpp"
#include "engine/graphics/drawing/recorder.hpp"

namespace wf {
namespace {

using Outline = std::vector<Vec2>;

// The furthest a corner may move, in multiples of the distance its edges move.
constexpr double longest_mitre = 3;
// Steps are counted for a quarter turn, so a whole circle has from 12 to 192 chords.
constexpr double least_corner_steps = 3;
constexpr double most_corner_steps = 48;
constexpr double same_point = 1e-6;

/// Adds triangles of one colour, whose texture coordinates run across a box.
class Brush {
 public:
  // Opens a batch on the recorder's layer and keeps the reference, so the brush must be done
  // before anything else is drawn.
  Brush(Recorder& recorder, const Rect& box, const Paint& paint)
      : layer_(recorder.begin(nullptr)), box_(box), solid_(paint), faded_(Paint{paint.colour, 0}) {}

  // Triangles spread from the first point, which fills the outline properly only if it is convex.
  void fan(const Outline& points) {
    for (std::size_t i = 2; i < points.size(); ++i) {
      layer_.add(vertex(points[0], solid_), vertex(points[i - 1], solid_), vertex(points[i], solid_));
    }
  }
  void band(const Outline& from, const Outline& to) { ring(from, to, solid_); }
  void fade(const Outline& from, const Outline& to) { ring(from, to, faded_); }

 private:
  // Joins the two outlines point by point, so both need the same count in the same order. Starting
  // with `last` at the end closes the ring.
  void ring(const Outline& from, const Outline& to, PackedColour far) {
    for (std::size_t i = 0, last = from.size() - 1; i < from.size(); last = i++) {
      layer_.add(vertex(from[last], solid_), vertex(to[last], far), vertex(to[i], far));
      layer_.add(vertex(from[last], solid_), vertex(to[i], far), vertex(from[i], solid_));
    }
  }
  PackedVertex vertex(Vec2 point, PackedColour colour) const {
    // Points of the faded edge lie a little outside the box, so their coordinates run slightly
    // below 0 or above 1.
    return {point, (point - box_.top_left()) / box_.size(), colour};
  }

  Layer& layer_;
  Rect box_;
  PackedColour solid_;
  PackedColour faded_;
};

/// The outline with every edge moved outward, or inward for a negative distance.
Outline offset(const Outline& points, double by) {
  const std::size_t count = points.size();
  double area = 0;
  // Twice the signed area. Its sign tells which way the outline runs, and normal() uses it to
  // point outward for either direction.
  for (std::size_t i = 0; i < count; ++i) area += cross(points[i] - points[0], points[(i + 1) % count] - points[0]);
  const auto normal = [&](std::size_t edge) {
    const Vec2 along = points[(edge + 1) % count] - points[edge];
    // Divides by the edge's length, so repeated points must have been removed before.
    return Vec2{along.y, -along.x} * (sign(area) / length(along));
  };

  Outline moved;
  moved.reserve(count);
  Vec2 before = normal(count - 1);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 after = normal(i);
    const Vec2 middle = (before + after) / 2;
    // Dividing by the squared length of the mean normal moves both edges by the full distance: at
    // a right angle that square is 0.5, and the corner moves 1.41 times as far. The lower bound of
    // 1/9 stops sharp corners from shooting out beyond 3 times.
    moved.push_back(points[i] + middle * (by / std::max(dot(middle, middle), 1 / (longest_mitre * longest_mitre))));
    before = after;
  }
  return moved;
}

Outline rounded(const Rect& rect, double radius, double pixel) {
  // Enough steps that no chord strays a fifth of a pixel from its arc.
  const double wanted = std::ceil(1.3 * std::sqrt(radius / pixel));
  // A radius of 50 pixels wants 1.3 * 7.07 = 9.2, so 10 steps of 9 degrees, whose chords stray
  // about 0.15 of a pixel.
  const int steps = static_cast<int>(std::min(most_corner_steps, std::max(least_corner_steps, wanted)));
  const Rect core = rect.grown(-radius);
  const Transform turn = Transform::of({.angle = 90.0 / steps});
  Outline points;
  Vec2 start{radius, 0};
  // Goes round from the right end of the top right arc, over the top, to the left and along the
  // bottom. Each arc has steps + 1 points and starts from an exact spoke, so rounding does not
  // pile up. Where a side has no straight part, neighbouring arcs repeat a point.
  for (const Vec2 centre :
       {Vec2{core.right, core.top}, core.top_left(), {core.left, core.bottom}, core.bottom_right()}) {
    Vec2 spoke = start;
    for (int step = 0; step <= steps; ++step, spoke = turn(spoke)) points.push_back(centre + spoke);
    start = {start.y, -start.x};
  }
  return points;
}

Outline without_repeats(Outline points) {
  const auto same = [](Vec2 a, Vec2 b) { return distance(a, b) < same_point; };
  // This finds neighbours only; as the outline is closed, its two ends are compared separately.
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  if (points.size() > 1 && same(points.front(), points.back())) points.pop_back();
  return points;
}

/// A stroke thinner than a pixel is drawn a pixel wide, and fainter.
Paint thinned(const Paint& paint, double width, double pixel) {
  // A stroke of 0.25 at a pixel of 1 keeps a quarter of its alpha.
  return {paint.colour, paint.alpha * std::min(1.0, width / pixel)};
}

}  // namespace

void Canvas::fill(const Rect& rect, const Paint& paint) { recorder_.fill(rect, paint); }

void Canvas::fill_rounded(const Rect& rect, double radius, const Paint& paint) {
  if (!recorder_.sees(rect) || !(rect.width() > 0 && rect.height() > 0)) return;
  // Larger arcs would overlap: a box of 10 by 4 with radius 5 gets 2.
  radius = std::min({radius, rect.width() / 2, rect.height() / 2});
  if (!(radius > 0)) return fill(rect, paint);
  fill_fan(rounded(rect, radius, recorder_.pixel()), paint);
}

void Canvas::fill_circle(Vec2 centre, double radius, const Paint& paint) {
  fill_rounded(Rect::around(centre, both(2 * radius)), radius, paint);
}

void Canvas::fill_ellipse(const Rect& box, const Paint& paint) {
  if (!recorder_.sees(box) || !(box.width() > 0 && box.height() > 0)) return;
  const double radius = std::max(box.width(), box.height()) / 2;
  Outline points = rounded(Rect::around({}, both(2 * radius)), radius, recorder_.pixel());
  // A circle on the longer side is squeezed into the box, so the steps suffice for the longer
  // axis: a box of 40 by 20 scales it by 1 and 0.5.
  for (Vec2& point : points) point = box.centre() + point * box.size() / (2 * radius);
  fill_fan(points, paint);
}

// The points must go round a convex shape, in either direction. The colour is full up to half a
// pixel inside the edge and gone half a pixel outside, so the edge itself has half of it.
void Canvas::fill_fan(std::span<const Vec2> points, const Paint& paint) {
  if (!recorder_.recording() || !recorder_.shows(paint.alpha)) return;
  const Rect box = Rect::holding(points);
  if (!recorder_.sees(box.grown(recorder_.pixel()))) return;
  // offset cannot take an edge without length, and fewer than three points enclose nothing.
  const Outline edge = without_repeats({points.begin(), points.end()});
  if (edge.size() < 3) return;
  const Outline inner = offset(edge, -recorder_.pixel() / 2);
  Brush brush(recorder_, box, paint);
  brush.fan(inner);
  brush.fade(inner, offset(edge, recorder_.pixel() / 2));
}

void Canvas::line(Vec2 from, Vec2 to, const Paint& paint, double width) {
  // Two equal ends give no direction and would divide by zero.
  if (!recorder_.recording() || from == to) return;
  const Vec2 along = (to - from) / distance(from, to);
  const Vec2 side = Vec2{-along.y, along.x} * (std::max(width, recorder_.pixel()) / 2);
  fill_fan(std::array{from + side, to + side, to - side, from - side}, thinned(paint, width, recorder_.pixel()));
}

void Canvas::outline(const Rect& rect, const Paint& paint, double width) {
  if (!recorder_.recording()) return;
  const double half = std::max(width, recorder_.pixel()) / 2;
  const Rect outer = rect.grown(half);
  // The stroke has closed over the middle, so one rectangle does.
  if (rect.width() <= 2 * half || rect.height() <= 2 * half) return fill(outer, paint);
  const Rect inner = rect.grown(-half);
  // Top and bottom take the corners and the sides fit between them, so no pixel is painted twice
  // and a translucent paint stays even.
  fill({outer.left, outer.top, outer.right, inner.top}, paint);
  fill({outer.left, inner.bottom, outer.right, outer.bottom}, paint);
  fill({outer.left, inner.top, inner.left, inner.bottom}, paint);
  fill({inner.right, inner.top, outer.right, inner.bottom}, paint);
}

void Canvas::outline_circle(Vec2 centre, double radius, const Paint& paint, double width) {
  const Rect box = Rect::around(centre, both(2 * radius));
  if (!recorder_.sees(box.grown(width)) || !recorder_.shows(paint.alpha)) return;
  const double pixel = recorder_.pixel();
  // With too small a hole the inner outline would turn inside out, so a disc out to the stroke's
  // outer rim takes its place.
  if (!(radius > width / 2 + pixel)) return fill_circle(centre, radius + width / 2, paint);

  const Outline middle = without_repeats(rounded(box, radius, pixel));
  // The fades reach a pixel beyond the solid band: width 4 at a pixel of 1 is solid to 1.5 on
  // either side of the middle and gone at 2.5, half strength falling at 2.
  const double half = std::max(0.0, (width - pixel) / 2);
  const Outline inner = offset(middle, -half);
  const Outline outer = offset(middle, half);
  Brush brush(recorder_, box, thinned(paint, width, pixel));
  brush.fade(inner, offset(middle, -half - pixel));
  brush.band(inner, outer);
  brush.fade(outer, offset(middle, half + pixel));
}

}  // namespace wf
