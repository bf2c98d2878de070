#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/hoses/hose.hpp"

namespace wf {
namespace {

Vec2 bezier(const HoseCurve& curve, double t) {
  const double u = 1 - t;
  return curve.p1 * (u * u * u) + curve.p2 * (3 * u * u * t) + curve.p3 * (3 * u * t * t) + curve.p4 * (t * t * t);
}

double area(const Rect& rect) { return rect.width() * rect.height(); }

/// A hose is drawn part by part of the room along it: the parts must hold all of it, lie apart, so that nothing of it
/// is drawn twice, and stay near it, so that moving it draws little again.
TEST(HoseTest, ItsPartsHoldAllOfItApartAndNearIt) {
  constexpr double reach = 12;
  const struct {
    const char* hose;
    HoseCurve curve;
  } cases[] = {
      {"sagging to a tap above", {{300, 300}, {460, 700}, {640, 700}, {980, -120}}},
      {"straight and level", {{0, 100}, {100, 100}, {200, 100}, {300, 100}}},
      {"a tool at its tap", {{50, 50}, {50, 50}, {50, 50}, {50, 50}}},
  };
  for (const auto& [hose, curve] : cases) {
    const std::vector<Rect> parts = Hose::cover(curve, 40, reach);
    for (int step = 0; step <= 400; ++step) {
      const Vec2 point = bezier(curve, step / 400.0);
      for (const Vec2 off : {Vec2{-reach, 0}, Vec2{reach, 0}, Vec2{0, -reach}, Vec2{0, reach}, Vec2{}}) {
        const Vec2 near = point + off * 0.99;
        EXPECT_TRUE(std::ranges::any_of(parts, [&](const Rect& part) { return part.contains(near); }))
            << hose << ": " << near.x << ", " << near.y;
      }
    }
    for (std::size_t a = 0; a < parts.size(); ++a) {
      for (std::size_t b = a + 1; b < parts.size(); ++b) {
        const Rect both = parts[a].within(parts[b]);
        EXPECT_FALSE(both.width() > 0 && both.height() > 0) << hose;
      }
    }
  }
  const HoseCurve& sagging = cases[0].curve;
  const std::vector<Rect> parts = Hose::cover(sagging, 40, reach);
  const double covered =
      std::accumulate(parts.begin(), parts.end(), 0.0, [](double sum, const Rect& part) { return sum + area(part); });
  Rect around = Rect::at(sagging.p1, {});
  for (int step = 0; step <= 100; ++step) around = around.joined(Rect::at(bezier(sagging, step / 100.0), {}));
  EXPECT_LT(covered, area(around) / 3);
}

}  // namespace
}  // namespace wf
