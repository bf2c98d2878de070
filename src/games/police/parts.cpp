#include "games/police/parts.hpp"

#include "games/police/progress.hpp"

namespace wf::police {
namespace {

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

int RaceParts::level() const { return progress ? progress->level : 1; }

}  // namespace wf::police
