#include "games/police/parts.hpp"

namespace wf::police {
namespace {

constexpr double fade_width = 0.8;  // of the view's width, from its middle

/// Found by trying: the car reaches its cruise within about two seconds, climbs the steepest hills that the road
/// makes, about 36 degrees, without stalling, and a boosted car clears the platform's 400 px gap.
constexpr PhysicsSettings race_physics{.pixels_per_metre = 32,
                                       .gravity = {0, 0.5},
                                       .frame_rate = 30,
                                       .substeps = 3,
                                       .velocity_iterations = 8,
                                       .position_iterations = 3};

}  // namespace

RaceParts::RaceParts() : physics(race_physics) {}

double pan_gain(const RaceCamera& camera, double x) {
  const double middle = camera.x + camera.width / 2;
  return 1 - clamp01(std::abs(x - middle) / (camera.width * fade_width));
}

void draw_physics(Canvas& canvas, World& world, bool shown, const Body& body) {
  if (!shown || !world.desktop()) return;
  for (const auto& outline : body.outlines()) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      canvas.line(outline[i], outline[(i + 1) % outline.size()], {colours::red}, 2);
    }
  }
}

}  // namespace wf::police
