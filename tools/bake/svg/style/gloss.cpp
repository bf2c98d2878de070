#include "bake/svg/style/gloss.hpp"

namespace wf::bake {
namespace {

constexpr int samples_around = 220;
/// How squarely an edge must face the light to shine: the cosine of the angle between them.
constexpr double least_facing = 0.5;
/// The share of the lit edge, before and after its brightest point, that the gloss covers.
constexpr double share_before = 0.42;
constexpr double share_after = 0.62;

double perimeter(const Contour& contour) {
  double sum = 0;
  for (std::size_t index = 0; index < contour.size(); ++index) {
    sum += length(contour[(index + 1) % contour.size()] - contour[index]);
  }
  return sum;
}

Contour evenly_spaced(const Contour& contour, double spacing) {
  Contour points;
  double ahead = spacing / 2;
  for (std::size_t index = 0; index < contour.size(); ++index) {
    const Point side = contour[(index + 1) % contour.size()] - contour[index];
    const double span = length(side);
    for (; ahead < span; ahead += spacing) points.push_back(contour[index] + side * (ahead / span));
    ahead -= span;
  }
  return points;
}

/// A stretch of possible gloss.
struct Run {
  Contour points;
  double brightness = 0;
};

/// Keeps the part around the point nearest the light, with the longer tail along the top.
Contour shortened(Contour line, Point light) {
  if (line.front().x - line.front().y > line.back().x - line.back().y) std::ranges::reverse(line);
  const auto brightest = std::ranges::max_element(line, {}, [&](Point point) { return dot(point, light); });
  const auto before = brightest - line.begin();
  const auto after = line.end() - brightest - 1;
  // A stub round the corner of a long shape looks like a slip of the pen.
  constexpr int stub = 5;
  const auto kept_before = before * stub < after ? 0 : std::lround(before * share_before);
  const auto kept_after = after * stub < before ? 0 : std::lround(after * share_after);
  return {brightest - kept_before, brightest + kept_after + 1};
}

}  // namespace

FormEdge::FormEdge(std::vector<Contour> contours, bool merged) : contours_(std::move(contours)), merged_(merged) {
  Box box;
  for (const Contour& contour : contours_) {
    for (const Point point : contour) box.add(point);
  }
  if (box.empty() || box.width() * box.height() == 0) return;

  const double spacing = 2 * (box.width() + box.height()) / samples_around;
  double area = 0;
  double edge = 0;
  for (const Contour& contour : contours_) {
    if (perimeter(contour) < 4 * spacing) continue;
    for (const Sample& each : rings_.emplace_back(sample(contour, spacing))) {
      if (each.buried) continue;
      area += dot(each.at - box.centre(), each.outward) * spacing / 2;
      edge += spacing;
    }
  }
  if (edge > 0) thickness_ = std::min({box.width(), box.height(), 3.2 * std::abs(area) / edge});
}

bool FormEdge::is_hole(const Contour& contour) const {
  const auto surrounds = [&](const Contour& other) {
    return &other != &contour && std::ranges::all_of(contour, [&](Point point) { return encloses(other, point); });
  };
  return !merged_ && std::ranges::count_if(contours_, surrounds) % 2 == 1;
}

std::vector<Contour> FormEdge::without_holes() const {
  std::vector<Contour> solid = contours_;
  for (std::size_t index = solid.size(); index-- > 0;) {
    if (is_hole(contours_[index])) solid.erase(solid.begin() + index);
  }
  return solid.size() < contours_.size() ? solid : std::vector<Contour>{};
}

bool FormEdge::contains(Point point) const {
  const auto count = std::ranges::count_if(contours_, [&](const Contour& each) { return encloses(each, point); });
  return merged_ ? count > 0 : count % 2 == 1;
}

std::vector<FormEdge::Sample> FormEdge::sample(const Contour& contour, double spacing) const {
  const Contour points = evenly_spaced(contour, spacing);
  const std::size_t count = points.size();
  const double side = (signed_area(contour) > 0) != is_hole(contour) ? 1 : -1;

  std::vector<Sample> samples;
  for (std::size_t index = 0; index < count; ++index) {
    const Point along = points[(index + 1) % count] - points[(index + count - 1) % count];
    const Point outward = Point{along.y, -along.x} * (side / std::max(length(along), 1e-9));
    samples.push_back({points[index], outward, merged_ && contains(points[index] + outward * (spacing / 2))});
  }
  return samples;
}

bool FormEdge::has_room(Point point, double clearance) const {
  for (const auto& ring : rings_) {
    for (const Sample& each : ring) {
      if (!each.buried && dot(each.at - point, each.at - point) < clearance * clearance) return false;
    }
  }
  return contains(point);
}

Contour FormEdge::gloss_line(Point light, double inset) const {
  Run best;
  for (const auto& ring : rings_) {
    // Starting on the dark side, no run is cut in two by the start of the ring.
    const auto darkest =
        std::ranges::min_element(ring, {}, [&](const Sample& each) { return dot(each.outward, light); });
    const double longest_step = std::max(inset, 3 * length(ring[1].at - ring[0].at));
    Run run;
    for (std::size_t step = 0; step <= ring.size(); ++step) {
      const Sample& each = ring[(darkest - ring.begin() + step) % ring.size()];
      const double facing = dot(each.outward, light);
      const Point point = each.at - each.outward * inset;
      const bool lit = !each.buried && facing >= least_facing;
      // Inside a tight corner the inset edge crosses itself; the run goes on beyond the crossing.
      if (lit && !has_room(point, inset * 0.98)) continue;
      const bool leaps = !run.points.empty() && length(point - run.points.back()) > longest_step;
      if (!lit || leaps) {
        if (run.brightness > best.brightness) best = run;
        run = {};
      }
      if (!lit) continue;
      run.points.push_back(point);
      run.brightness += facing;
    }
  }
  return best.points.size() < 3 ? Contour{} : shortened(best.points, light);
}

}  // namespace wf::bake
