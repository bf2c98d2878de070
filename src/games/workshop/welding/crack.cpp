#include "games/workshop/welding/crack.hpp"

#include <algorithm>
#include <cmath>

namespace wf::welding {
namespace {

constexpr double bead_spacing = 7.5;
// Half, for the bake's double scale, and a half again for our bead picture, twice as wide as the crack it fills.
constexpr double bead_fit = 0.3;
constexpr int crack_pictures = 5;
constexpr int bead_pictures = 2;
constexpr double piece_step = 0.85;  // of a piece's width, at the bake's scale

/// The two banks at seam point k: the first pair member changes bank from point to point.
std::pair<Vec2, Vec2> banks(const DamageVariant& crack, std::size_t k) {
  const Vec2 first = crack.edges[2 * k];
  const Vec2 second = crack.edges[2 * k + 1];
  return k % 2 == 0 ? std::pair{second, first} : std::pair{first, second};
}

}  // namespace

std::vector<Sample> seam_samples(const std::array<Vec2, 4>& seam) {
  std::vector<Sample> samples;
  for (std::size_t i = 0; i < 3; ++i) {
    const Vec2 from = seam[i];
    const Vec2 along = seam[i + 1] - from;
    const double count = length(along) / sample_spacing;
    for (int h = 0; h < count; ++h) samples.push_back({.at = from + along * (h / count)});
  }
  return samples;
}

std::array<std::array<Vec2, 4>, 3> crack_quads(const DamageVariant& crack) {
  std::array<std::array<Vec2, 4>, 3> quads;
  for (std::size_t k = 0; k < 3; ++k) {
    const auto [a0, b0] = banks(crack, k);
    const auto [a1, b1] = banks(crack, k + 1);
    quads[k] = {a0, a1, b1, b0};
  }
  return quads;
}

std::vector<Bead> weld_beads(const DamageVariant& crack, Random& random) {
  std::vector<Bead> beads;
  for (std::size_t i = 0; i < 3; ++i) {
    const Vec2 a = crack.seam[i];
    const Vec2 b = crack.seam[i + 1];
    const double m = distance(a, b) / bead_spacing;
    // Widths in the baking's own pixels, twice the room's.
    const double w0 = 2 * distance(crack.edges[2 * i], crack.edges[2 * i + 1]);
    const double w1 = 2 * distance(crack.edges[2 * i + 2], crack.edges[2 * i + 3]);
    for (int h = 0; h < m; ++h) {
      double k = w0;
      if (w0 > w1) k = std::clamp(w1 + w0 * (m - h) / m, w1, w0);
      if (w0 < w1) k = std::clamp(w0 + w1 * h / m, w0, w1);
      const Vec2 at = a + (b - a) * (h / m);
      beads.push_back({.at = at,
                       .scale = std::clamp(k / 20, 0.6, 100.0) * bead_fit,
                       .angle = static_cast<double>(random.whole(0, 360)),
                       .picture = random.whole(0, bead_pictures - 1)});
    }
  }
  return beads;
}

std::vector<CrackPiece> crack_pieces(const DamageVariant& crack, double piece_width, Random& random) {
  const auto& q = crack.edges;
  // The long sides, each from its first point to its second; every other one is turned about.
  const std::array<std::pair<Vec2, Vec2>, 6> sides{
      {{q[2], q[1]}, {q[3], q[0]}, {q[5], q[2]}, {q[4], q[3]}, {q[6], q[5]}, {q[7], q[4]}}};
  std::vector<CrackPiece> pieces;
  // The pieces are laid at the bake's double scale, so a room's step is half of it.
  const double step = piece_width * piece_step / 2;
  if (step <= 0) return pieces;
  for (std::size_t s = 0; s < sides.size(); ++s) {
    const auto [u, v] = sides[s];
    const double c = distance(u, v) / step;
    const double left = std::min(u.x, v.x);
    const double right = std::max(u.x, v.x);
    if (c <= 0 || right - left <= 0) continue;  // nothing to divide, or cut away whole
    const double heading = direction(u, v) + (s % 2 == 0 ? 180 : 0);
    for (int h = -2; h < c + 2; ++h) {
      const Vec2 at = u + (v - u) * (h / c);
      if (at.x < left - step || at.x > right + step) continue;  // wholly cut away
      pieces.push_back(
          {.at = at, .angle = heading, .picture = random.whole(0, crack_pictures - 1), .left = left, .right = right});
    }
  }
  return pieces;
}

}  // namespace wf::welding
