#pragma once

#include <vector>

#include "engine/graphics/canvas.hpp"

namespace wf {

/// A hose leaves the tool at `p1` towards `p2`, and comes by `p3` to its far end `p4`: a cubic Bézier curve.
struct HoseCurve {
  Vec2 p1;
  Vec2 p2;
  Vec2 p3;
  Vec2 p4;
};

/// The hose that trails from a tool. It is a straight ribbon, made once, that a shader bends at each draw.
/// The picture's width is laid once along the whole hose, and its height across it.
///
///     hose = Hose(Hose::Form::flowing, picture, 20);    // in on_create
///     hose.draw(canvas, {p1, p2, p3, p4}, alpha, flow);  // in on_draw
class Hose {
 public:
  enum class Form {
    plain,
    flowing,  ///< gulps of liquid swell along it towards the tool while its shift grows
  };

  /// What a flowing hose's shift grows by in each frame of pumping.
  static constexpr double flow_per_frame = 0.05;

  /// Draws nothing.
  Hose() = default;
  /// `width` is the whole thickness, in pixels.
  Hose(Form form, Sprite picture, double width, int segments = 40);

  /// At a `shift` of 0 or less the hose is at rest.
  void draw(Canvas& canvas, const HoseCurve& curve, double alpha = 1, double shift = 0) const;

  /// Rectangles of the room, apart from one another, that hold all that a ribbon of that many segments along the
  /// curve draws, when its vertices lie within `reach` of the curve.
  static std::vector<Rect> cover(const HoseCurve& curve, int segments, double reach);

 private:
  Form form_ = Form::plain;
  Sprite picture_;
  double width_ = 0;
  int segments_ = 0;
  Mesh ribbon_;
};

}  // namespace wf
