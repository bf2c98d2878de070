#include "core/hoses/hose.hpp"

#include <array>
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

}  // namespace

Hose::Hose(Form form, Sprite picture, double width, int segments)
    : form_(form), picture_(std::move(picture)), width_(width), ribbon_(straight_ribbon(segments)) {}

void Hose::draw(Canvas& canvas, const HoseCurve& curve, double alpha, double shift) const {
  if (!picture_) return;
  // The curve keeps within the box of its four points, and the ribbon within half its thickness of the curve, gulps
  // and all; the filtering of its edges reaches a little further. Drawn within that box, a hose that changes is drawn
  // again there alone.
  constexpr double most_swelling = 0.6;  // the flowing hose's gulps, at their fullest
  constexpr double filtering = 2;
  const Rect box = Rect::holding(std::array{curve.p1, curve.p2, curve.p3, curve.p4})
                       .grown(width_ * (1 + (form_ == Form::flowing ? most_swelling : 0)) / 2 + filtering);
  const auto within = canvas.clip(box);
  const auto bent =
      canvas.shader(form_ == Form::flowing ? "shd_textured_curve4pw" : "shd_textured_curve4p", {{"v_p1", curve.p1},
                                                                                                {"v_p2", curve.p2},
                                                                                                {"v_p3", curve.p3},
                                                                                                {"v_p4", curve.p4},
                                                                                                {"f_width", width_},
                                                                                                {"f_alpha", alpha},
                                                                                                {"f_shift", shift}});
  canvas.draw_mesh(ribbon_, picture_);
}

}  // namespace wf
